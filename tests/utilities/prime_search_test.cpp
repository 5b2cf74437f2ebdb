// The prime key stops its divisor search at the square root; it must answer every
// text exactly as the search up to half the number does.
#include "utilities/number_answers.h"
#include "utilities/prime_search.h"

#include <QTest>

#include <string>
#include <vector>

using namespace poteden;

namespace {

using Texts = std::vector<std::string>;

// Fractional endings on both sides of the rounding points of x and of x/2.
const char* const kFractions[] = {"", ".1", ".25", ".4", ".49", ".5", ".51", ".6", ".75", ".9"};

Texts wholeAndFractional(int from, int to)
{
    Texts texts;
    for (int i = from; i <= to; ++i)
        for (const char* fraction : kFractions)
            texts.push_back(std::to_string(i) + fraction);
    for (const char* fraction : kFractions)
        texts.push_back(std::string("-0") + fraction);
    return texts;
}

// The same values written otherwise: 45E-1 is 4.5, 7.5e+0 is 7.5.
Texts exponentForms(int to)
{
    Texts texts;
    for (int i = 0; i <= to; ++i) {
        texts.push_back(std::to_string(i) + "E0");
        texts.push_back(std::to_string(i * 10 + 5) + "E-1");
        texts.push_back(std::to_string(i * 100 + 49) + "e-2");
        texts.push_back("-" + std::to_string(i * 10 + 5) + "E-1");
    }
    texts.push_back("7.5e+0");
    texts.push_back("4.6E0");
    texts.push_back(".5");
    return texts;
}

std::vector<long long> primesBelow(int limit)
{
    std::vector<bool> composite(limit, false);
    std::vector<long long> primes;
    for (int i = 2; i < limit; ++i) {
        if (composite[i])
            continue;
        primes.push_back(i);
        for (long long j = static_cast<long long>(i) * i; j < limit; j += i)
            composite[j] = true;
    }
    return primes;
}

// Where the square-root stop lands exactly on a divisor: p², its neighbours, products of
// neighbouring primes, for every prime whose square fits 32 bits.
Texts nearSquares()
{
    Texts texts;
    const std::vector<long long> primes = primesBelow(46341);
    for (std::size_t k = 0; k < primes.size(); ++k) {
        const long long p = primes[k];
        const std::string square = std::to_string(p * p);
        for (const char* ending : {"", ".4", ".5", ".6"})
            texts.push_back(square + ending);
        texts.push_back(std::to_string(p * p - 1) + ".5");
        if (k + 1 < primes.size() && p * primes[k + 1] < 2147483647LL)
            texts.push_back(std::to_string(p * primes[k + 1]));
    }
    return texts;
}

// Primes whose full search is long, and the ends of the 32-bit range.
Texts large()
{
    return {"999999937", "999999929", "99999989", "9999991", "999999999", "2147483647",
            "2147483646.5", "-2147483648", "2.1E+09", "3E+09", "-3E+09", "1E+20"};
}

}  // namespace

class PrimeSearchTest : public QObject {
    Q_OBJECT

private slots:
    void sameAnswerAsFullSearch_data()
    {
        QTest::addColumn<int>("family");
        QTest::newRow("whole numbers and fractions, -200 to 40000") << 0;
        QTest::newRow("exponent forms") << 1;
        QTest::newRow("squares of primes and their neighbours") << 2;
        QTest::newRow("large primes and the 32-bit ends") << 3;
    }
    void sameAnswerAsFullSearch()
    {
        QFETCH(int, family);
        const Texts texts = family == 0   ? wholeAndFractional(-200, 40000)
                            : family == 1 ? exponentForms(3000)
                            : family == 2 ? nearSquares()
                                          : large();
        int primes = 0, composites = 0, refused = 0;
        for (const std::string& text : texts) {
            const SubAnswer fast = PrimeAnswer(text);
            const SubAnswer full = PrimeAnswer(text, HasDivisorToBound);
            QVERIFY2(fast == full, ("differs for " + text).c_str());
            if (!fast)
                ++refused;
            else if (*fast == "これは素数だよ")
                ++primes;
            else
                ++composites;
        }
        // Every family holds both answers, so agreement is not agreement on one answer.
        QVERIFY(primes > 0);
        QVERIFY(composites > 0);
        qInfo("%zu texts: %d primes, %d composites, %d refused", texts.size(), primes, composites, refused);
    }

    // The two loops agree only on the pairs the key makes: here n = 5 lies inside the bound.
    void loopsDifferOffTheKeysPairs()
    {
        QVERIFY(HasDivisorToBound(5, 5));
        QVERIFY(!HasDivisorToSquareRoot(5, 5));
        QVERIFY(HasDivisorToBound(0, 2));
        QVERIFY(!HasDivisorToSquareRoot(0, 2));
    }

    void squareRootStopIsInclusive()
    {
        QVERIFY(HasDivisorToSquareRoot(49, 24));
        QVERIFY(HasDivisorToSquareRoot(46337 * 46337, 2147483647 / 2));
        QVERIFY(!HasDivisorToSquareRoot(2147483647, 1073741824));
        // The bound still limits the search below the square root.
        QVERIFY(!HasDivisorToSquareRoot(49, 6));
    }
};

QTEST_APPLESS_MAIN(PrimeSearchTest)
#include "prime_search_test.moc"
