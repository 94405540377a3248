#include <QApplication>
#include <QtTest/QtTest>
#include <clocale>
#include <iostream>
#include <memory>
#include <vector>

#include "windows/WindowTestRegistry.h"

namespace zarv::test {
std::map<std::string, std::function<QObject*()>>& windowTests()
{
    static std::map<std::string, std::function<QObject*()>> tests;
    return tests;
}
} // namespace zarv::test

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt Test's watchdog (Qt 6.4) means its time for one test function per
    // row, but its deadline restarts only when its thread sees the row end:
    // on a loaded machine the next row often starts first, and the rows'
    // times add up (a function of 46 rows of 7 s each stopped "timed out"
    // at 315 s under a load of 36 on 8 cores). Its time is therefore that of
    // the CTest entry of a long class (a hang shows there, and the walks
    // watch each action themselves); QTEST_FUNCTION_TIMEOUT set outside wins.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "900000");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    int status = 0;
    auto& tests = zarv::test::windowTests();
    if (argc > 1 && tests.count(argv[1])) {
        // What follows the class name goes to Qt Test: a test function, a
        // row ("function:row"), the options of its output.
        std::unique_ptr<QObject> t(tests[argv[1]]());
        std::vector<char*> args{argv[0]};
        args.insert(args.end(), argv + 2, argv + argc);
        return QTest::qExec(t.get(), static_cast<int>(args.size()), args.data());
    }
    if (argc > 1) {
        std::cerr << "no window test named " << argv[1] << "\n";
        return 2;
    }
    for (auto& [name, make] : tests) {
        std::unique_ptr<QObject> t(make());
        status |= QTest::qExec(t.get(), 1, argv);
    }
    return status;
}
