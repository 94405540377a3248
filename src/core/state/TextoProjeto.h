#pragma once
// One slot of the project record: its text, and whether the calculation in
// hand wrote it. A new calculation keeps the texts of the one before as the
// previous values its dialogs offer, but only what this calculation wrote (or
// an opened file gave) belongs to it: Save writes a slot it never wrote as the
// clean state has it (empty). The option menus of the modules read the text
// itself, written or not: they show the choice the module confirmed last.
//
// It reads as a std::string everywhere; every way of changing the text
// (assignment, clear, assign) marks the slot as written. A whole record copied
// or put back carries the marks with the texts.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace zarv {

class TextoProjeto : public std::string {
public:
    TextoProjeto() = default;
    TextoProjeto(const TextoProjeto&) = default;
    TextoProjeto(TextoProjeto&&) = default;
    TextoProjeto& operator=(const TextoProjeto&) = default;
    TextoProjeto& operator=(TextoProjeto&&) = default;
    ~TextoProjeto() = default;

    // A text given at construction counts as written.
    TextoProjeto(const std::string& s) : std::string(s), escrito_(true) {}
    TextoProjeto(std::string&& s) : std::string(std::move(s)), escrito_(true) {}
    TextoProjeto(const char* s) : std::string(s), escrito_(true) {}

    TextoProjeto& operator=(const std::string& s)
    {
        std::string::operator=(s);
        escrito_ = true;
        return *this;
    }
    TextoProjeto& operator=(std::string&& s)
    {
        std::string::operator=(std::move(s));
        escrito_ = true;
        return *this;
    }
    TextoProjeto& operator=(const char* s)
    {
        std::string::operator=(s);
        escrito_ = true;
        return *this;
    }
    TextoProjeto& operator=(std::string_view s)
    {
        std::string::operator=(s);
        escrito_ = true;
        return *this;
    }
    void clear()
    {
        std::string::clear();
        escrito_ = true;
    }
    TextoProjeto& assign(std::size_t n, char c)
    {
        std::string::assign(n, c);
        escrito_ = true;
        return *this;
    }
    TextoProjeto& assign(const std::string& s) { return *this = s; }

    // True when the calculation in hand wrote the slot (or an opened file gave it).
    bool escrito() const { return escrito_; }
    // A new calculation starts: the text stays as a previous value, written by none.
    void marcaAnterior() { escrito_ = false; }
    // The text when this calculation wrote it; otherwise the clean state's (empty).
    std::string destaCalculacao() const { return escrito_ ? static_cast<const std::string&>(*this) : std::string(); }

private:
    bool escrito_ = false;
};

} // namespace zarv
