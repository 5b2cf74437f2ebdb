/*
 * Fuzzes CalcEngine with reproducible random key presses and checks invariants after every press
 * instead of exact results. Each of 200000 sequences starts from a fresh engine and seeds the
 * three memories from a list of awkward texts. It then presses 1 to 24 keys drawn from the whole
 * key range, flipping the angle unit before about 3 % of the presses.
 */
#include "engine/calc_engine.h"
#include "engine/calc_vars.h"

#include <QTest>
#include <random>

using namespace poteden;

// Random key sequences, memories and angle switches: every press returns, the
// state stays one of the three, and no press shows more than two message boxes.
class EnginePropertyTest : public QObject {
    Q_OBJECT
private slots:
    void randomSequences();
};

void EnginePropertyTest::randomSequences()
{
    // The memory texts include empty, signed zero, padded, non-numeric, doubly pointed, subnormal
    // and near-overflow values, since setMemory accepts any text.
    const std::vector<std::string> memoryTexts{"0", "", ".", "-2", "12.5", "1E+308", "-1E+308", "1E-320", "abc",
                                               "170", "171", "-0", "999999999", "1E+20", " 3 ", "1.5.2"};
    // The fixed seed lets the sequence, press and key numbers in a failure message be reproduced.
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> anyKey(0, kKeyCount - 1);
    std::uniform_int_distribution<int> length(1, 24);
    std::uniform_int_distribution<std::size_t> anyMemory(0, memoryTexts.size() - 1);
    std::uniform_int_distribution<int> percent(0, 99);

    std::size_t presses = 0;
    for (int sequence = 0; sequence < 200000; ++sequence) {
        CalcEngine calc;
        calc.setMemory(Memory::X, memoryTexts[anyMemory(random)]);
        calc.setMemory(Memory::Y, memoryTexts[anyMemory(random)]);
        calc.setMemory(Memory::Z, memoryTexts[anyMemory(random)]);
        const int n = length(random);
        for (int i = 0; i < n; ++i) {
            if (percent(random) < 3)
                calc.setUseRadians(!calc.useRadians());
            const int key = anyKey(random);
            const PressOutcome out = calc.press(key);
            ++presses;
            const int state = calc.vars().CalcState;
            if (state < 0 || state > 2 || out.notices.size() > 2)
                QFAIL(qPrintable(QStringLiteral("sequence %1 press %2 (key %3): state %4, %5 notices")
                                     .arg(sequence).arg(i).arg(key).arg(state).arg(out.notices.size())));
        }
    }
    // Each sequence presses at least once, so this check holds as long as any sequence is longer
    // than one press.
    QVERIFY(presses > 200000);
}

QTEST_APPLESS_MAIN(EnginePropertyTest)
#include "engine_property_test.moc"
