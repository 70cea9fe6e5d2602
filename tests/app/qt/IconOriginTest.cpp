/*
 * Checks where an icon of 32x32 lands when centred in a client area, including one narrower than
 * the icon.
 */
#include <QTest>

#include "app/qt/IconOrigin.h"

using tembrix::app::iconOrigin;

class IconOriginTest : public QObject {
    Q_OBJECT

  private slots:
    void centresWithWindowsRounding_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("40x40 client") << QSize(40, 40) << QPoint(4, 4);
        // Here (28 - 32) / 2 would give -2; the expected -1 matches (28 - 32 + 1) / 2 cut toward
        // zero.
        QTest::newRow("4 px narrower than the icon") << QSize(28, 40) << QPoint(-1, 4);
    }

    void centresWithWindowsRounding() {
        QFETCH(QSize, client);
        QFETCH(QPoint, expected);
        QCOMPARE(iconOrigin(client, QSize(32, 32)), expected);
    }
};

QTEST_APPLESS_MAIN(IconOriginTest)
#include "IconOriginTest.moc"
