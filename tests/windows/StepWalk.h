#pragma once
// A module walked through its windows as a user walks it, from a list of
// steps: each step names the window the program must show next and what the
// user does there (options clicked, values typed, suggestions taken, the
// confirming button). A step whose window is not shown fails the test with
// the names of the windows that are, so a list follows the module's routes.
//
//     test::passos::anda({{"frmZ", {"20", "40"}}, {"frmmodnorm", {"2"}},
//                         {"frmAngHelice", {"0"}}, {"frmDiamPes", {"*", "*"}, {}, nullptr, -1, "cmdPerf"}},
//                        verifica);
#include <QString>

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace zarv::test::passos {

struct Passo {
    const char* janela;
    // One entry per field of an input dialog, in order: a text typed; "*" the
    // suggestion taken with the field focused; "=" the middle of the limits
    // the field shows ("<" and ">" a quarter of the way in from the lower and
    // the upper limit); "" the field left as the dialog shows it. An angle
    // dialog takes its one entry into its angle field.
    std::vector<const char*> valores{};
    // Option buttons (name, index) clicked before the values.
    std::vector<std::pair<const char*, int>> opcoes{};
    // The button that confirms the window (index -1: a button of one); null
    // for the dialog's OK.
    const char* botao = nullptr;
    int indice = -1;
    // The button clicked after each suggestion that opens a choice (when the
    // choice is shown), after the option (name, index) of the choice.
    const char* escolha = nullptr;
    std::pair<const char*, int> opcaoEscolha{nullptr, -1};
    // An angle dialog's format (0 decimal degrees, 1 degrees-minutes-seconds,
    // 2 radians) clicked before its value or suggestion; -1 leaves the format
    // shown (the format of the previous value, when there is one).
    int formato = -1;
    // Check boxes (name, index) set to the state given (checked or not)
    // before the options, each pressed only when it stands otherwise.
    std::vector<std::tuple<const char*, int, bool>> marcas{};
    // Buttons pressed after the options and before the values (a choice of
    // the step, an assistant of its own).
    std::vector<const char*> antes{};
    // List rows (name, row) clicked after the options, as a user picks them.
    std::vector<std::pair<const char*, int>> linhas{};
};

// The names of the loaded windows the user sees, for a failure's message.
QString janelasVistas();

// Walks the steps in order with real clicks and keys; after each step
// `depois(janela)` checks what the step left (its messages). Stops at the
// first failure.
void anda(const std::vector<Passo>& passos, const std::function<void(const char*)>& depois);

// The same steps answered with the keyboard alone, through the application's
// key filter: each window must hold the keyboard when it is shown; options
// are reached by Tab and chosen by their access key or the arrows; values are
// typed into the fields reached by Tab; a suggestion, a choice and a named
// button are pressed by their access key (by Tab and Space when they have
// none); a dialog's OK is Enter where "&OK" is its default button, else its
// access key. Returns what stopped the walk (the step and the fault), empty
// when every step passed; `depois(janela)` returns what a step left that it
// should not (its messages), empty when nothing.
QString andaPeloTeclado(const std::vector<Passo>& passos, const std::function<QString(const char*)>& depois);

} // namespace zarv::test::passos
