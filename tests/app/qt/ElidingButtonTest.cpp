/*
 * Checks that a button shows its caption whole, wrapped or in a smaller font, while it fits, and
 * cuts it with an ellipsis otherwise. Both tests change a button's size or font and pass it to one
 * shared check, which compares the shown caption, tooltip and full text.
 */
#include <QTest>
#include <QWidget>

#include "app/qt/ElidingButton.h"

using tembrix::app::ElidingButton;

namespace {

const QString kCaption = QStringLiteral("文件夹内所有xwm文件转换成wav");

// Shown whole, the caption's lines each fit the text area in the font they are drawn with.
void verifyElided(const ElidingButton& button, bool elided) {
    QCOMPARE(button.isElided(), elided);
    QCOMPARE(button.shownCaption().endsWith(QChar(0x2026)), elided);
    // The tooltip carries the full caption only while the button cuts it; text() stays the full
    // caption either way.
    QCOMPARE(button.toolTip(), elided ? kCaption : QString());
    QCOMPARE(button.text(), kCaption);
    if (elided) return;
    // Wrapping may only insert line breaks: with them taken out, the caption must come back
    // unchanged.
    QCOMPARE(QString(button.shownCaption()).remove(QLatin1Char('\n')), kCaption);
    const QFontMetrics metrics(button.shownFont());
    const QStringList lines = button.shownCaption().split(QLatin1Char('\n'));
    QVERIFY(lines.size() * metrics.lineSpacing() <= button.textArea().height());
    for (const QString& line : lines)
        QVERIFY(metrics.horizontalAdvance(line) <= button.textArea().width());
}

}  // namespace

class ElidingButtonTest : public QObject {
    Q_OBJECT

  private slots:
    // Size changes reach hidden widgets only once they are shown.
    void initTestCase() { parent_.show(); }

    // One button resized through the rows, so each row also checks the recomputation.
    void wrapsOrShrinksBeforeItCuts_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("elided");
        // Widths derive from the caption in the default font, so the rows hold whatever fonts the
        // machine has. At two thirds of that width one line is too narrow, and the height of 80
        // leaves room for two.
        const int caption = QFontMetrics(QFont()).horizontalAdvance(kCaption);
        QTest::newRow("tiny") << 20 << 20 << 1 << true;
        QTest::newRow("wide") << caption + 40 << 40 << 1 << false;
        QTest::newRow("two lines") << caption * 2 / 3 << 80 << 2 << false;
        QTest::newRow("tiny again") << 20 << 20 << 1 << true;
    }

    void wrapsOrShrinksBeforeItCuts() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, lines);
        QFETCH(bool, elided);
        button_.resize(width, height);
        verifyElided(button_, elided);
        QCOMPARE(button_.shownCaption().count(QLatin1Char('\n')) + 1, lines);
    }

    void fontChangeRecomputes() {
        ElidingButton button(kCaption, &parent_);
        button.show();
        QFont font = button.font();
        font.setPixelSize(10);
        button.setFont(font);
        button.resize(button.fontMetrics().horizontalAdvance(kCaption) + 40, 40);
        verifyElided(button, false);
        // No resize follows this change: the width still suits the 10 pixel font, so the caption
        // is cut only if the font change itself triggers the recomputation.
        font.setPixelSize(60);
        button.setFont(font);
        verifyElided(button, true);
    }

  private:
    // Declared before the button, so destroyed after it: a parent destroyed first would delete a
    // child that is a member, not a heap object.
    QWidget parent_;
    ElidingButton button_{kCaption, &parent_};
};

QTEST_MAIN(ElidingButtonTest)
#include "ElidingButtonTest.moc"
