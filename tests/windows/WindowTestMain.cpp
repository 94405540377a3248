#include <QApplication>
#include <QtTest/QtTest>
#include <clocale>
#include <iostream>
#include <memory>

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
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    int status = 0;
    auto& tests = zarv::test::windowTests();
    if (argc > 1 && tests.count(argv[1])) {
        std::unique_ptr<QObject> t(tests[argv[1]]());
        char* args[] = {argv[0]};
        return QTest::qExec(t.get(), 1, args);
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
