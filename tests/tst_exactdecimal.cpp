// SPDX-FileCopyrightText: 2026 The Dravicon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomogram/exactdecimal.h"

#include <QByteArray>
#include <QtTest>

#include <cmath>
#include <limits>

// The decimal numbers typed values and sweeps are worked in: what a number's
// text takes, sums and products digit for digit, their order, the text they
// are written back as, and the double each becomes. Every expected value is
// worked out by hand and written as digits times a power of ten ("-25e-1"
// for -2.5, "0" for zero), the form the numbers are held in: no leading or
// trailing zeros, zero without digits or sign.

using asking::Decimal;

namespace
{
// Prints the three fields as they are held instead of asking textOf, so a number that was not
// brought to its normal form shows up in a comparison: digits "10" with exponent 0 would give
// "10e0", which does not match an expected "1e1".
QByteArray form(const Decimal &number)
{
    // Zero has to have all three fields clear. A zero that kept its sign would fall through to the
    // return below and come out as "-e0", so rows that expect "0" also catch a minus zero.
    if (number.digits.empty() && !number.negative && number.exponent == 0)
        return "0";
    // The cast settles which overload of QByteArray::number is meant, whatever integer type the
    // exponent has.
    return (number.negative ? "-" : "") + QByteArray::fromStdString(number.digits) + 'e' +
           QByteArray::number(qlonglong(number.exponent));
}

// True where the whole text is one number.
bool readWhole(const QByteArray &text, Decimal &number)
{
    // readDecimal returns how many characters it took, so a count short of the text's length means
    // something was left over. The text must not be empty: 0 taken of 0 would pass here without a
    // number having been read.
    return asking::readDecimal(text.toStdString(), number) == std::size_t(text.size());
}

// Used to build expected texts around the limit of twenty zeros, where a miscounted literal would
// be hard to spot.
const QByteArray Zeros20(20, '0');
} // namespace

// Qt Test runs a slot such as sum() once for each row that sum_data() adds, and a failure names
// its row. The arithmetic tests get their operands through readDecimal, so a fault in reading can
// fail them too; look at read() first when several fail together.
class ExactDecimalTest : public QObject
{
    Q_OBJECT
private slots:
    void read_data()
    {
        // The values in a row must have exactly the types of the columns declared here. That is
        // why the texts are wrapped in QByteArray: Qt Test would store a bare string literal as a
        // QString.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("taken");         // characters
        QTest::addColumn<QByteArray>("number"); // where any are taken
        QTest::newRow("digits") << QByteArray("12") << 2 << QByteArray("12e0");
        QTest::newRow("sign and point") << QByteArray("-1.5") << 4 << QByteArray("-15e-1");
        QTest::newRow("plus, no leading digit") << QByteArray("+.5") << 3 << QByteArray("5e-1");
        QTest::newRow("a point at the end") << QByteArray("1.") << 2 << QByteArray("1e0");
        // Reading stops at the first character that cannot continue the number and keeps what came
        // before: "1.2" is taken, ".3" is left.
        QTest::newRow("a second point ends it") << QByteArray("1.2.3") << 3 << QByteArray("12e-1");
        // The value is 7.01. Four digits after the point give exponent -4, and dropping the two
        // trailing zeros raises it to -2; the leading zeros go without changing it.
        QTest::newRow("zeros either side") << QByteArray("007.0100") << 8 << QByteArray("701e-2");
        QTest::newRow("trailing zeros to the exponent")
            << QByteArray("1500") << 4 << QByteArray("15e2");
        QTest::newRow("minus zero is zero") << QByteArray("-0.00") << 5 << QByteArray("0");
        // The typed exponent adds to the one the point makes: 25 with -1 for the point and +3
        // typed gives 25e2.
        QTest::newRow("an exponent") << QByteArray("2.5e3") << 5 << QByteArray("25e2");
        QTest::newRow("E, minus, then a unit")
            << QByteArray("2.5E-3 m") << 6 << QByteArray("25e-4");
        QTest::newRow("exponent with plus") << QByteArray("1e+2") << 4 << QByteArray("1e2");
        QTest::newRow("point and exponent") << QByteArray("0.5e-1") << 6 << QByteArray("5e-2");
        QTest::newRow("no point in an exponent")
            << QByteArray("1.5e-1.2") << 6 << QByteArray("15e-2");
        // The e belongs to the number only when a digit follows it, directly or after a sign.
        // Otherwise reading ends before the e, so that in "3em" the letters "em" are left as a
        // unit.
        QTest::newRow("e without digits is left") << QByteArray("2e") << 1 << QByteArray("2e0");
        QTest::newRow("e and sign without digits") << QByteArray("2e+") << 1 << QByteArray("2e0");
        QTest::newRow("a unit after e") << QByteArray("3em") << 1 << QByteArray("3e0");
        QTest::newRow("a comma ends it") << QByteArray("12,5") << 2 << QByteArray("12e0");
        // From here on nothing is taken, because no digit stands where the number's own digits
        // should begin. The number column stays empty, as read() does not look at it for these
        // rows.
        QTest::newRow("e alone") << QByteArray("e5") << 0 << QByteArray();
        QTest::newRow("a point alone") << QByteArray(".") << 0 << QByteArray();
        QTest::newRow("a sign alone") << QByteArray("-") << 0 << QByteArray();
        QTest::newRow("two signs") << QByteArray("+-1") << 0 << QByteArray();
        QTest::newRow("sign, point, exponent") << QByteArray("-.e1") << 0 << QByteArray();
        QTest::newRow("a blank first") << QByteArray(" 1") << 0 << QByteArray();
        QTest::newRow("nothing") << QByteArray("") << 0 << QByteArray();
    }
    void read()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, taken);
        QFETCH(QByteArray, number);
        Decimal read;
        // The count is compared first. When it is 0, what the Decimal then holds is left
        // unchecked, so callers should go by the count and not by the number.
        QCOMPARE(asking::readDecimal(text.toStdString(), read), std::size_t(taken));
        if (taken > 0)
            QCOMPARE(form(read), number);
    }

    void sum_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<QByteArray>("sum");
        // The operands have to be brought to the same last place before their digits are added: 1
        // becomes 100 hundredths, and 100 + 999 = 1099 hundredths.
        QTest::newRow("carried twice")
            << QByteArray("1") << QByteArray("9.99") << QByteArray("1099e-2");
        // 99 + 1 gives 100, one digit longer than either operand, and its two zeros must then move
        // into the exponent to leave 1e2.
        QTest::newRow("carried to a new place")
            << QByteArray("99") << QByteArray("1") << QByteArray("1e2");
        QTest::newRow("carried past the point")
            << QByteArray("0.5") << QByteArray("0.5") << QByteArray("1e0");
        // In thousandths this is 10000 - 1 = 9999, so the borrow runs through four zeros and uses
        // up the leading 1.
        QTest::newRow("borrowed through zeros")
            << QByteArray("10") << QByteArray("-0.001") << QByteArray("9999e-3");
        QTest::newRow("the leading digit borrowed away")
            << QByteArray("1000") << QByteArray("-1") << QByteArray("999e0");
        // In thousandths, 100000 - 99999 = 1: the five leading zeros of the difference must be
        // dropped, or the digits would not be in the held form.
        QTest::newRow("borrowed down to the last place")
            << QByteArray("100") << QByteArray("-99.999") << QByteArray("1e-3");
        QTest::newRow("a borrow and a digit taken")
            << QByteArray("1.5") << QByteArray("-1.25") << QByteArray("25e-2");
        // The smaller magnitude is taken from the larger and the larger one's sign is kept: 10000
        // - 1 = 9999 thousandths, negative.
        QTest::newRow("the larger magnitude negative")
            << QByteArray("0.001") << QByteArray("-10") << QByteArray("-9999e-3");
        QTest::newRow("both negative")
            << QByteArray("-1") << QByteArray("-0.5") << QByteArray("-15e-1");
        QTest::newRow("to zero") << QByteArray("-5") << QByteArray("5") << QByteArray("0");
        QTest::newRow("zero and a negative")
            << QByteArray("0") << QByteArray("-2.5") << QByteArray("-25e-1");
        QTest::newRow("exponents apart")
            << QByteArray("1.5e3") << QByteArray("25") << QByteArray("1525e0");
        // The places run from 20 down to -20, which makes 41 digits: a 1, then 20 + 19 zeros, then
        // a 1. A double could not hold this sum, so it shows that no digit is rounded away.
        QTest::newRow("forty places apart") << QByteArray("1e20") << QByteArray("1e-20")
                                            << "1" + Zeros20 + Zeros20.mid(1) + "1e-20";
    }
    void sum()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(QByteArray, sum);
        Decimal x, y;
        QVERIFY(readWhole(a, x));
        QVERIFY(readWhole(b, y));
        // Both orders are tried because the operand with the larger magnitude, or with the lower
        // last place, may stand on either side.
        QCOMPARE(form(x + y), sum);
        QCOMPARE(form(y + x), sum);
    }

    void product_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<QByteArray>("product");
        // Digits multiply as whole numbers and exponents add: 3048 * 51 = 155448, and -4 + -1 =
        // -5.
        QTest::newRow("feet to metres")
            << QByteArray("0.3048") << QByteArray("5.1") << QByteArray("155448e-5");
        QTest::newRow("a sign") << QByteArray("-0.3048") << QByteArray("12")
                                << QByteArray("-36576e-4");
        QTest::newRow("two signs") << QByteArray("-2") << QByteArray("-2.5") << QByteArray("5e0");
        QTest::newRow("carries") << QByteArray("999") << QByteArray("999")
                                 << QByteArray("998001e0");
        // A carry arises at each digit and is passed on: 9 * 9 = 81 leaves 1 and carries 8, then 7
        // * 9 + 8 = 71 leaves 1 and carries 7, and so on to the front.
        QTest::newRow("carried along a row")
            << QByteArray("12345679") << QByteArray("9") << QByteArray("111111111e0");
        // 25 * 4 = 100 ends in zeros that neither operand had, so a product has to be normalised
        // again after multiplying.
        QTest::newRow("zeros made") << QByteArray("25") << QByteArray("4") << QByteArray("1e2");
        QTest::newRow("exponents cancel")
            << QByteArray("1e20") << QByteArray("1e-20") << QByteArray("1e0");
        QTest::newRow("zero, not minus zero")
            << QByteArray("0") << QByteArray("-5") << QByteArray("0");
    }
    void product()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(QByteArray, product);
        Decimal x, y;
        QVERIFY(readWhole(a, x));
        QVERIFY(readWhole(b, y));
        QCOMPARE(form(x * y), product);
        QCOMPARE(form(y * x), product);
    }

    void rounded_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Counts significant figures from the first digit that is not zero, not places after the
        // point.
        QTest::addColumn<int>("figures");
        QTest::addColumn<QByteArray>("rounded");
        QTest::newRow("down") << QByteArray("9.5994") << 4 << QByteArray("9599e-3");
        // Four figures of 9.5995 give 9.600, whose zeros are dropped to leave 96e-1. The result
        // can therefore have fewer digits than were asked for.
        QTest::newRow("up, a tie away from zero")
            << QByteArray("9.5995") << 4 << QByteArray("96e-1");
        QTest::newRow("up past a tie") << QByteArray("1.234500001") << 4 << QByteArray("1235e-3");
        // The 6 is cut off and rounds 9999 up to 10000, a digit too many; normalising turns it
        // into 1e2.
        QTest::newRow("carried to a new figure") << QByteArray("99.996") << 4 << QByteArray("1e2");
        // This row tells the tie rules apart. The kept digits 1234 are even, so rounding ties to
        // even would leave -1234e-7, while going away from zero gives -1235e-7.
        QTest::newRow("negative, away from zero")
            << QByteArray("-0.00012345") << 4 << QByteArray("-1235e-7");
        QTest::newRow("as many figures as asked")
            << QByteArray("23.04") << 4 << QByteArray("2304e-2");
        QTest::newRow("fewer, unchanged") << QByteArray("8") << 4 << QByteArray("8e0");
        // Four digits are cut off before the point, so the exponent rises by 4 to keep the
        // magnitude: 12e4, not 12.
        QTest::newRow("whole tens") << QByteArray("123456") << 2 << QByteArray("12e4");
        QTest::newRow("zero") << QByteArray("0") << 4 << QByteArray("0");
    }
    void rounded()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, figures);
        QFETCH(QByteArray, rounded);
        Decimal number;
        QVERIFY(readWhole(text, number));
        QCOMPARE(form(asking::roundedTo(number, figures)), rounded);
    }

    void negated_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("negated");
        QTest::newRow("positive") << QByteArray("2.5") << QByteArray("-25e-1");
        QTest::newRow("negative") << QByteArray("-2.5") << QByteArray("25e-1");
        // Flipping the sign flag alone would not do here: form() would show a negated zero as
        // "-e0".
        QTest::newRow("zero has no sign") << QByteArray("0") << QByteArray("0");
    }
    void negated()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, negated);
        Decimal x;
        QVERIFY(readWhole(text, x));
        QCOMPARE(form(-x), negated);
    }

    void compared_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<int>("order"); // of a against b
        QTest::newRow("less") << QByteArray("1") << QByteArray("2") << -1;
        QTest::newRow("signs") << QByteArray("-1") << QByteArray("1") << -1;
        QTest::newRow("negatives the other way") << QByteArray("-2") << QByteArray("-1") << -1;
        QTest::newRow("zero above a negative") << QByteArray("0") << QByteArray("-0.001") << 1;
        QTest::newRow("zero below a positive") << QByteArray("0") << QByteArray("0.001") << -1;
        QTest::newRow("minus zero is zero") << QByteArray("-0") << QByteArray("0") << 0;
        QTest::newRow("a trailing zero") << QByteArray("1.50") << QByteArray("1.5") << 0;
        QTest::newRow("an exponent") << QByteArray("1e3") << QByteArray("1000") << 0;
        // Digits alone would mislead, as "1" is held for 10 and "999" for 9.99. The place of the
        // leading digit decides first: tens against units.
        QTest::newRow("the leading place first") << QByteArray("10") << QByteArray("9.99") << 1;
        QTest::newRow("below one") << QByteArray("0.1") << QByteArray("0.09") << 1;
        QTest::newRow("same place, digits decide")
            << QByteArray("123") << QByteArray("1.24e2") << -1;
        // Once the leading places agree, digits are compared from the front and not as whole
        // numbers: 12 against 115 is settled by 2 over 1 in the second place.
        QTest::newRow("fewer digits larger") << QByteArray("1.2") << QByteArray("1.15") << 1;
        // "11" is the beginning of "115", so with no differing digit the longer one has the larger
        // magnitude. The next row turns this round for negatives.
        QTest::newRow("fewer digits smaller") << QByteArray("1.1") << QByteArray("1.15") << -1;
        QTest::newRow("fewer digits, negative") << QByteArray("-1.1") << QByteArray("-1.15") << 1;
        QTest::newRow("exponents of both signs") << QByteArray("1e-5") << QByteArray("1e5") << -1;
        QTest::newRow("negatives' exponents") << QByteArray("-1e5") << QByteArray("-1e-5") << -1;
    }
    void compared()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(int, order);
        Decimal x, y;
        QVERIFY(readWhole(a, x));
        QVERIFY(readWhole(b, y));
        // The result must be exactly -1, 0 or 1, not just a value of the right sign, and swapping
        // the operands must negate it.
        QCOMPARE(asking::compare(x, y), order);
        QCOMPARE(asking::compare(y, x), -order);
    }

    // Written out with at most twenty zeros between the digits and the
    // point, with an exponent past that.
    void written_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QByteArray>("text");
        // Held as 241e1, so the zero has to be put back from the exponent when the text is
        // written.
        QTest::newRow("whole") << QByteArray("2410") << QByteArray("2410");
        QTest::newRow("below one") << QByteArray("0.25") << QByteArray("0.25");
        QTest::newRow("negative") << QByteArray("-3") << QByteArray("-3");
        QTest::newRow("minus zero") << QByteArray("-0.0") << QByteArray("0");
        QTest::newRow("a trailing zero") << QByteArray("1.50") << QByteArray("1.5");
        QTest::newRow("a point inside") << QByteArray("12.5") << QByteArray("12.5");
        QTest::newRow("zeros after the point") << QByteArray("-0.0025") << QByteArray("-0.0025");
        QTest::newRow("an exponent written out") << QByteArray("2.41e3") << QByteArray("2410");
        QTest::newRow("twenty zeros") << QByteArray("1e20") << "1" + Zeros20;
        QTest::newRow("twenty zeros after digits") << QByteArray("-12e20") << "-12" + Zeros20;
        QTest::newRow("twenty-one zeros") << QByteArray("1e21") << QByteArray("1e21");
        QTest::newRow("twenty-one zeros after digits")
            << QByteArray("-123e21") << QByteArray("-123e21");
        QTest::newRow("twenty zeros after the point")
            << QByteArray("1e-21") << "0." + Zeros20 + "1";
        // The zeros counted are those between the point and the first digit: 22 places less 2
        // digits is 20, still written out. With -25e-23 below it is 21, so the exponent form is
        // used.
        QTest::newRow("twenty zeros before digits")
            << QByteArray("25e-22") << "0." + Zeros20 + "25";
        QTest::newRow("twenty-one zeros after the point")
            << QByteArray("1e-22") << QByteArray("1e-22");
        QTest::newRow("twenty-one zeros before digits")
            << QByteArray("-25e-23") << QByteArray("-25e-23");
        // The limit is on added zeros, not on length: 25 digits right after the point need none
        // and are written in full.
        QTest::newRow("many digits, no zeros") << QByteArray("0.1234567890123456789012345")
                                               << QByteArray("0.1234567890123456789012345");
    }
    void written()
    {
        QFETCH(QByteArray, typed);
        QFETCH(QByteArray, text);
        Decimal number;
        QVERIFY(readWhole(typed, number));
        const QByteArray written = QByteArray::fromStdString(asking::textOf(number));
        QCOMPARE(written, text);
        // Read back whole, as the same number.
        Decimal back;
        // Both ways of writing, plain and with an exponent, must be readable by readDecimal to the
        // last character, so that a text written out can be typed in again without changing the
        // number.
        QVERIFY(readWhole(written, back));
        QCOMPARE(form(back), form(number));
    }

    void nearest_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<bool>("inRange");
        QTest::addColumn<double>("nearest");
        QTest::newRow("a tenth") << QByteArray("0.1") << true << 0.1;
        QTest::newRow("a tenth's exact value")
            << QByteArray("0.1000000000000000055511151231257827021181583404541015625") << true
            << 0.1;
        // The expected double is the one nearest to 1.2276 itself. Scaling 1227.6 by a thousandth
        // in doubles would round more than once and could land on a neighbour.
        QTest::newRow("MHz in GHz") << QByteArray("1227.6e-3") << true << 1.2276;
        QTest::newRow("negative") << QByteArray("-2.5") << true << -2.5;
        QTest::newRow("zero") << QByteArray("0") << true << 0.0;
        QTest::newRow("minus zero is +0") << QByteArray("-0") << true << 0.0;
        // Halfway between two doubles 2 apart: to the even one, down here
        // and up there.
        QTest::newRow("a tie down") << QByteArray("9007199254740993") << true << 9007199254740992.0;
        // Doubles here are 994 and 996 in their last three digits, with 995 midway. Halved, they
        // end in 497 and 498, so the upper one is even; in the row before, 992 is even against
        // 994.
        QTest::newRow("a tie up") << QByteArray("9007199254740995") << true << 9007199254740996.0;
        QTest::newRow("the largest double")
            << QByteArray("1.7976931348623157e308") << true << std::numeric_limits<double>::max();
        QTest::newRow("the smallest double")
            << QByteArray("5e-324") << true << std::numeric_limits<double>::denorm_min();
        QTest::newRow("too large") << QByteArray("1e309") << false << 0.0;
        QTest::newRow("too large, negative") << QByteArray("-1e309") << false << 0.0;
        // This exponent does not fit in 32 bits, yet the text must still be read whole before
        // nearestDouble can turn the number down.
        QTest::newRow("an exponent past any") << QByteArray("1e999999999999") << false << 0.0;
        QTest::newRow("too small") << QByteArray("1e-400") << false << 0.0;
        // The smallest double is about 4.94e-324, and 2e-324 is less than half of it, so the
        // nearest double would be 0. A number that is not zero must not turn into zero, so there
        // is no value; a true zero, as above, has one.
        QTest::newRow("rounds to zero") << QByteArray("2e-324") << false << 0.0;
        QTest::newRow("an exponent below any") << QByteArray("-1e-999999999999") << false << 0.0;
    }
    void nearest()
    {
        QFETCH(QByteArray, typed);
        QFETCH(bool, inRange);
        QFETCH(double, nearest);
        Decimal number;
        QVERIFY(readWhole(typed, number));
        const std::optional<double> value = asking::nearestDouble(number);
        // An empty optional stands for out of range at either end. The 0.0 in those rows only
        // fills the column and is not compared.
        QCOMPARE(value.has_value(), inRange);
        if (!inRange)
            return;
        // Not QCOMPARE's fuzzy equality: the nearest double, and no other.
        QVERIFY2(*value == nearest, qPrintable(QString::number(*value, 'g', 17)));
        // The == above holds between -0.0 and +0.0, so the sign needs its own check to prove that
        // "-0" gives +0.
        QCOMPARE(std::signbit(*value), std::signbit(nearest));
    }

    void ofWhole_data()
    {
        QTest::addColumn<qulonglong>("whole");
        QTest::addColumn<QByteArray>("number");
        // The casts are needed because a plain 0 would be an int and not match the column's type.
        QTest::newRow("zero") << qulonglong(0) << QByteArray("0");
        QTest::newRow("a digit") << qulonglong(7) << QByteArray("7e0");
        QTest::newRow("a trailing zero") << qulonglong(2410) << QByteArray("241e1");
        QTest::newRow("a million") << qulonglong(1000000) << QByteArray("1e6");
        // Twenty digits, past the range of a signed 64-bit integer and beyond what a double holds
        // exactly, so a detour through either would change the digits.
        QTest::newRow("the largest")
            << std::numeric_limits<qulonglong>::max() << QByteArray("18446744073709551615e0");
    }
    void ofWhole()
    {
        QFETCH(qulonglong, whole);
        QFETCH(QByteArray, number);
        QCOMPARE(form(asking::decimalOf(whole)), number);
    }
};

// Runs the tests without creating an application object, which plain number work does not need.
// The .moc include after it is required because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(ExactDecimalTest)
#include "tst_exactdecimal.moc"
