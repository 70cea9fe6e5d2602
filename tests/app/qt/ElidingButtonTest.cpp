/*
 * Checks that a button shortens its caption with an ellipsis just when it is too narrow, shows the
 * full caption as tooltip then, and leaves text() unchanged. Both a new width and a new font must
 * bring a fresh decision.
 */
#include <QTest>
#include <QWidget>

#include "app/qt/ElidingButton.h"

using tembrix::app::ElidingButton;

namespace {

const QString kCaption = QStringLiteral("文件夹内所有xwm文件转换成wav");

void verifyElided(const ElidingButton& button, bool elided) {
    QCOMPARE(button.isElided(), elided);
    QCOMPARE(button.shownCaption().endsWith(QChar(0x2026)), elided);
    QCOMPARE(button.toolTip(), elided ? kCaption : QString());
    QCOMPARE(button.text(), kCaption);
}

}  // namespace

class ElidingButtonTest : public QObject {
    Q_OBJECT

  private slots:
    // Size changes reach hidden widgets only once they are shown.
    void initTestCase() { parent_.show(); }

    // One button resized through the rows, so each row also checks the recomputation.
    void elidesExactlyWhenTooNarrow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("elided");
        QTest::newRow("narrow") << 60 << true;
        QTest::newRow("wide") << 800 << false;
        QTest::newRow("narrow again") << 60 << true;
    }

    void elidesExactlyWhenTooNarrow() {
        QFETCH(int, width);
        QFETCH(bool, elided);
        button_.resize(width, 40);
        verifyElided(button_, elided);
    }

    void fontChangeRecomputes() {
        ElidingButton button(kCaption, &parent_);
        button.show();
        QFont font = button.font();
        font.setPixelSize(10);
        button.setFont(font);
        // Wide enough for the caption at 10 pixels plus 40 to spare. At 30 pixels the text is
        // about three times as wide, so the font change alone must cause the shortening.
        button.resize(button.fontMetrics().horizontalAdvance(kCaption) + 40, 40);
        verifyElided(button, false);
        font.setPixelSize(30);
        button.setFont(font);
        verifyElided(button, true);
    }

  private:
    // Declared before button_, so the button is destroyed first and the parent never tries to
    // delete a child that is a member.
    QWidget parent_;
    ElidingButton button_{kCaption, &parent_};
};

QTEST_MAIN(ElidingButtonTest)
#include "ElidingButtonTest.moc"
