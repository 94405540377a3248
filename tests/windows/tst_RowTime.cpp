// The time of a test function's rows: each row of a function has the time
// QTEST_FUNCTION_TIMEOUT gives (the test executable's own guard), so a long
// generator of many short rows runs to its end, and a row beyond its time
// ends the run naming the last row that ended. Each row here waits
// ZARV_LINHA_MS ms (10 when not set); CTest runs the class with rows within
// their time that together pass it, and with a row beyond it, whose end is
// the guard's message (CMakeLists.txt).
#include <QtTest/QtTest>

#include "windows/WindowTestRegistry.h"

class RowTimeTest : public QObject {
    Q_OBJECT
private slots:
    void eachRowHasItsOwnTime_data()
    {
        QTest::addColumn<int>("linha");
        for (int i = 1; i <= 3; ++i)
            QTest::addRow("row %d", i) << i;
    }
    void eachRowHasItsOwnTime()
    {
        QFETCH(int, linha);
        bool ok = false;
        const int ms = qEnvironmentVariableIntValue("ZARV_LINHA_MS", &ok);
        QTest::qWait(ok ? ms : 10);
        QVERIFY(linha > 0);
    }
};

ZARV_WINDOW_TEST(RowTime, RowTimeTest);

#include "tst_RowTime.moc"
