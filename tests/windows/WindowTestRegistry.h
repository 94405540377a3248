#pragma once
// Window tests: Qt Test classes in files tst_Name.cpp, each registered under
// "Name" with ZARV_WINDOW_TEST(Name, ClassName). One executable runs the
// class named on its command line (CTest has one entry per class; what follows
// the name goes to Qt Test: a function, a row, -v2), or all.
#include <QObject>
#include <functional>
#include <map>
#include <string>

namespace zarv::test {

std::map<std::string, std::function<QObject*()>>& windowTests();

} // namespace zarv::test

#define ZARV_WINDOW_TEST(NAME, CLASS)                                                  \
    static const bool zarvWindowTest_##CLASS = [] {                                    \
        ::zarv::test::windowTests()[#NAME] = [] { return static_cast<QObject*>(new CLASS()); }; \
        return true;                                                                   \
    }()
