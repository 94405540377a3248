/*
 * Keeps machines and their wheel lists in fixed-width text files, where a record's position is its
 * identity. A read loads the whole file and cuts out the record by offset; a change edits that
 * content in memory and hands it all to one atomic write. Machine codes link the two kinds of
 * file, since a list's file name is built from the code after it passes validation. Reads that
 * yield nothing count as empty content, which the callers turn into blank records or default
 * lists. Nothing is cached between calls, so each operation sees the file as it is then.
 */
#include "core/machining/MachineDatabase.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "core/numeric/NumberText.h"
#include "core/platform/FileFailures.h"
#include "core/platform/Files.h"
#include "core/platform/TextEncoding.h"
#include "core/state/ProgramState.h"

namespace zarv::machining {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxBytes = 16u << 20;  // far beyond any machine database

// The offset is the sum of the widths before the field: field 2 starts at 10 + 40 = 50. The widths
// must add up to kTamRegistroMaquina, or registroEm and sGrava would disagree with the record
// size.
int offsetCampo(int campo)
{
    int o = 0;
    for (int i = 0; i < campo; ++i)
        o += kLargurasCampos[static_cast<std::size_t>(i)];
    return o;
}

std::string apara(std::string_view s)
{
    const auto b = s.find_first_not_of(' ');
    if (b == std::string_view::npos)
        return {};
    const auto e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

// A UTF-8 text as the file's bytes (a character without a Windows-1252 byte
// becomes "?"), cut or padded with blanks to the width.
std::string bytesCampo(const std::string& texto, int largura)
{
    std::string ansi;
    if (auto a = platform::utf8ToAnsi(texto)) {
        ansi = *a;
    } else {
        // The fallback skips UTF-8 continuation bytes, so a character of several bytes yields one
        // "?" and takes one column, as it would in the file's encoding.
        for (unsigned char c : texto)
            if (c < 0x80)
                ansi.push_back(static_cast<char>(c));
            else if ((c & 0xC0) != 0x80)
                ansi.push_back('?');
    }
    // The exact width is what keeps the following fields and records at their offsets; a longer
    // text loses its end. It is applied after the conversion because widths count file bytes, not
    // UTF-8 bytes.
    ansi.resize(static_cast<std::size_t>(largura), ' ');
    return ansi;
}

std::string motivo(int erro) { return erro ? platform::fMotivoFalha(erro) : std::string("erro de gravação"); }

Resultado falha(const std::string& arquivo, int erro)
{
    return {false, "Não foi possível gravar o arquivo " + arquivo + ": " + motivo(erro)};
}

Resultado grava(const std::string& arquivo, const std::string& conteudo)
{
    // Cleared first so that a value left by an earlier call is not reported as the reason. If it
    // is still 0 after a failure, motivo falls back to the general text.
    errno = 0;
    if (platform::writeFileAtomically(arquivo, conteudo))
        return {};
    return falha(arquivo, errno);
}

std::string le(const std::string& arquivo) { return platform::readRegularFile(arquivo, kMaxBytes).value_or(""); }

std::string maiusculas(std::string s)
{
    // Changes a to z and leaves other bytes alone, so the bytes of a UTF-8 accented letter stay
    // intact; such letters must match in case when fProcura compares codes.
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string registroRoda(int z, char q)
{
    // Wheel 25 with quantity '1' becomes "25  1", five bytes. Tooth numbers of more than four
    // digits would be cut, but fListaPadrao stops at 400.
    std::string r = std::to_string(z);
    r.resize(4, ' ');
    r.push_back(q);
    return r;
}

} // namespace

bool fCodigoValido(const std::string& codigo)
{
    // Letters (ASCII and the accented letters of the code page), digits, "-", "_" and blanks.
    const auto ansi = platform::utf8ToAnsi(codigo);
    // The length is measured after conversion, so an accented letter counts as one of the ten
    // characters. An empty code passes here; fArquivoLista tests for it separately.
    if (!ansi || ansi->size() > static_cast<std::size_t>(kLargurasCampos[kCodigo]))
        return false;
    for (unsigned char c : *ansi) {
        // From 0xC0 up the code page holds accented letters, except 0xD7 and 0xF7, the
        // multiplication and division signs.
        const bool letra = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
        const bool digito = c >= '0' && c <= '9';
        if (!letra && !digito && c != '-' && c != '_' && c != ' ')
            return false;
    }
    return true;
}

double fValorCampo(const std::string& texto) { return num::parseNumber(apara(texto)); }

int16_t fInteiroCampo(const std::string& texto)
{
    // A value that does not fit in 16 bits becomes 0 instead of wrapping: "70000" gives 0.
    return num::wholeInRange<int16_t>(fValorCampo(texto)).value_or(0);
}

std::optional<int> fDentesRoda(const RegistroRoda& r)
{
    return num::wholeInRange<int>(fValorCampo(r.dentes), 1, 400);
}

BaseMaquinas::BaseMaquinas(std::string pastaMaquinas, std::string pastaCodigos)
    : pastaMaquinas_(std::move(pastaMaquinas)), pastaCodigos_(std::move(pastaCodigos))
{
}

BaseMaquinas BaseMaquinas::programa() { return {gPastas.gPastaMaquinas, gPastas.gPastaCodMaq}; }

std::string BaseMaquinas::arquivo() const { return platform::joinPath(pastaMaquinas_, "Maquinas.txt"); }

int BaseMaquinas::fContagem() const
{
    const std::size_t n = le(arquivo()).size();
    // Rounding lets a file with a few stray or missing bytes at its end keep its count: 290 bytes
    // / 96 = 3.02 gives 3, and 280 / 96 = 2.92 also gives 3. The last record may then be short,
    // which registroEm pads.
    const double c = num::roundHalfEven(static_cast<double>(n) / kTamRegistroMaquina);
    return std::max(1, static_cast<int>(c));
}

namespace {

// Record n (from 1) of the database's bytes; beyond their end: blank fields.
RegistroMaquina registroEm(const std::string& dados, int n)
{
    RegistroMaquina r;
    if (n < 1)
        return r;
    const std::size_t inicio = static_cast<std::size_t>(n - 1) * kTamRegistroMaquina;
    std::string reg = inicio < dados.size() ? dados.substr(inicio, kTamRegistroMaquina) : std::string();
    // Without this padding, substr would throw for a field that starts beyond the end of a short
    // record.
    reg.resize(kTamRegistroMaquina, ' ');
    for (int i = 0; i < kCamposMaquina; ++i) {
        const std::string bytes = reg.substr(static_cast<std::size_t>(offsetCampo(i)),
                                             static_cast<std::size_t>(kLargurasCampos[static_cast<std::size_t>(i)]));
        std::string semNulos = bytes;
        // NUL bytes become blanks before the trim, which removes blanks alone; otherwise an unused
        // field filled with NULs would not read as empty.
        std::replace(semNulos.begin(), semNulos.end(), '\0', ' ');
        r.campos[static_cast<std::size_t>(i)] = apara(platform::ansiToUtf8(semNulos));
    }
    return r;
}

} // namespace

RegistroMaquina BaseMaquinas::fLe(int n) const { return registroEm(le(arquivo()), n); }

Resultado BaseMaquinas::sGrava(int n, const RegistroMaquina& r) const
{
    if (n < 1)
        return {};
    std::string dados = le(arquivo());
    const std::size_t inicio = static_cast<std::size_t>(n - 1) * kTamRegistroMaquina;
    // The gap is filled with blanks, so skipped records read as empty machines. Writing record 3
    // of an empty file gives 288 bytes, with the new data from offset 192.
    if (dados.size() < inicio + kTamRegistroMaquina)
        dados.resize(inicio + kTamRegistroMaquina, ' ');
    std::string reg;
    for (int i = 0; i < kCamposMaquina; ++i)
        reg += bytesCampo(r.campos[static_cast<std::size_t>(i)], kLargurasCampos[static_cast<std::size_t>(i)]);
    dados.replace(inicio, kTamRegistroMaquina, reg);
    return grava(arquivo(), dados);
}

Resultado BaseMaquinas::sAdicionaEm(int n) const { return sGrava(n, RegistroMaquina{}); }

Resultado BaseMaquinas::sExclui(int n, int contagem) const
{
    // The code is read before the rewrite, because afterwards position n belongs to the next
    // machine.
    const RegistroMaquina excluida = fLe(n);
    const std::string dados = le(arquivo());
    std::string novo;
    // Records after the given count are not copied, so the count must be that of the current file.
    // The ones after n move down by one position, and their numbers change with it.
    for (int i = 1; i <= contagem; ++i) {
        if (i == n)
            continue;
        const std::size_t inicio = static_cast<std::size_t>(i - 1) * kTamRegistroMaquina;
        std::string reg = inicio < dados.size() ? dados.substr(inicio, kTamRegistroMaquina) : std::string();
        reg.resize(kTamRegistroMaquina, ' ');
        novo += reg;
    }
    Resultado r = grava(arquivo(), novo);
    if (!r.ok)
        return r;
    for (Trem t : {Trem::Divisao, Trem::Diferencial}) {
        const auto lista = fArquivoLista(excluida.campos[kCodigo], t);
        if (!lista)
            continue;
        std::error_code ec;
        // Removing a file that does not exist sets no error, so a machine without lists is deleted
        // normally. A failure here is reported although the database no longer holds the record.
        fs::remove(*lista, ec);
        if (ec)
            return {false, "Não foi possível excluir o arquivo " + *lista + ": " + platform::fMotivoFalha(ec.value())};
    }
    return {};
}

int BaseMaquinas::fProcura(const std::string& resposta, int contagem) const
{
    const std::string alvo = maiusculas(resposta);
    const std::string dados = le(arquivo());  // read once for the whole search
    // The first match wins when codes repeat. An empty answer matches the first record with a
    // blank code, and the answer itself is not trimmed.
    for (int i = 1; i <= contagem; ++i)
        if (maiusculas(registroEm(dados, i).campos[kCodigo]) == alvo)
            return i;
    return 0;
}

std::optional<std::string> BaseMaquinas::fArquivoLista(const std::string& codigo, Trem trem) const
{
    const std::string c = apara(codigo);
    if (c.empty() || !fCodigoValido(c))
        return std::nullopt;
    // The suffix keeps the two trains apart: code "M1" gives "M1v.txt" and "M1f.txt". Machines
    // that share a code therefore share their lists.
    const std::string nome = c + (trem == Trem::Divisao ? "v.txt" : "f.txt");
    const fs::path p = fs::path(pastaCodigos_) / nome;
    // The name holds no separator, so the file is always in the folder itself.
    if (p.parent_path() != fs::path(pastaCodigos_) || p.filename() != nome)
        return std::nullopt;
    return p.string();
}

std::vector<RegistroRoda> BaseMaquinas::fLeLista(const std::string& codigo, Trem trem) const
{
    std::vector<RegistroRoda> v;
    const auto arq = fArquivoLista(codigo, trem);
    if (!arq)
        return v;
    const std::string dados = le(*arq);
    // The condition requires a whole record, so up to four leftover bytes at the end are ignored
    // and dados[i + 4] stays in range.
    for (std::size_t i = 0; i + kTamRegistroRoda <= dados.size(); i += kTamRegistroRoda)
        v.push_back({dados.substr(i, 4), dados[i + 4]});
    return v;
}

std::string fListaPadrao(int zmin, int zmax)
{
    std::string s;
    // For 20 to 22 this gives three records, 15 bytes. The start is raised to 0 and the end held
    // at 400, the limits of the array that fQuantidades fills.
    for (int z = std::max(zmin, 0); z <= zmax && z <= 400; ++z)
        s += registroRoda(z, '1');
    return s;
}

Resultado BaseMaquinas::sAbreLista(const std::string& codigo, Trem trem, int zmin, int zmax) const
{
    const auto arq = fArquivoLista(codigo, trem);
    if (!arq)
        return {};
    // Any content at all counts as an existing list, so quantities already entered are not
    // replaced by the defaults.
    if (!le(*arq).empty())
        return {};
    return grava(*arq, fListaPadrao(zmin, zmax));
}

Resultado BaseMaquinas::sGravaRoda(const std::string& codigo, Trem trem, int linha, const std::string& dentes,
                                   char quantidade) const
{
    const auto arq = fArquivoLista(codigo, trem);
    if (!arq || linha < 0)
        return {};
    std::string dados = le(*arq);
    const std::size_t inicio = static_cast<std::size_t>(linha) * kTamRegistroRoda;
    // Rows skipped by the growth become blank records, whose quantity reads as 0 in fQuantidades.
    if (dados.size() < inicio + kTamRegistroRoda)
        dados.resize(inicio + kTamRegistroRoda, ' ');
    std::string reg = apara(dentes);
    reg.resize(4, ' ');
    reg.push_back(quantidade);
    dados.replace(inicio, kTamRegistroRoda, reg);
    return grava(*arq, dados);
}

Resultado BaseMaquinas::sRefazLista(const std::string& codigo, Trem trem, int zmin, int zmax) const
{
    const auto arq = fArquivoLista(codigo, trem);
    if (!arq)
        return {};
    const std::vector<RegistroRoda> antiga = fLeLista(codigo, trem);
    std::string nova = fListaPadrao(zmin, zmax);
    const int contagemNova = static_cast<int>(nova.size()) / kTamRegistroRoda;
    // Old record n holds the wheel of the old first tooth number + n - 1; a
    // first record that names no wheel gives no quantity to keep.
    const std::optional<int> primeiraAntiga = antiga.empty() ? std::nullopt : fDentesRoda(antiga.front());
    if (primeiraAntiga && contagemNova > 0) {
        // The shift between old and new positions: if the old list began at 20 and the new one
        // begins at 18, s is 2 and old record 1 goes to new record 3, which is wheel 20. Records
        // landing outside the new list are dropped.
        const int s = *primeiraAntiga - std::max(zmin, 0);
        for (int n = 1; n <= static_cast<int>(antiga.size()); ++n) {
            const int m = n + s;
            if (m >= 1 && m <= contagemNova)
                nova[static_cast<std::size_t>(m - 1) * kTamRegistroRoda + 4] =
                    antiga[static_cast<std::size_t>(n - 1)].quantidade;
        }
    }
    return grava(*arq, nova);
}

std::array<int16_t, 401> BaseMaquinas::fQuantidades(const std::string& codigo, Trem trem, int zmin, int zmax) const
{
    std::array<int16_t, 401> q{};
    std::vector<RegistroRoda> lista = fLeLista(codigo, trem);
    if (lista.empty()) {
        // No list (or an empty one) yet: the default list, in memory only.
        const std::string dados = fListaPadrao(zmin, zmax);
        for (std::size_t i = 0; i + kTamRegistroRoda <= dados.size(); i += kTamRegistroRoda)
            lista.push_back({dados.substr(i, 4), dados[i + 4]});
    }
    for (std::size_t n = 0; n < lista.size(); ++n) {
        // With zmin 20, index 0 is wheel 20 and index 5 is wheel 25. The caller must pass the zmin
        // the list was built with, or the quantities move to other wheels.
        const long z = zmin + static_cast<long>(n);
        if (z < 0 || z > 400)
            continue;
        const char c = lista[n].quantidade;
        // A blank or any other character that is not a digit counts as no wheels. Tooth numbers
        // outside the list keep the 0 of the initial array.
        q[static_cast<std::size_t>(z)] = (c >= '0' && c <= '9') ? static_cast<int16_t>(c - '0') : 0;
    }
    return q;
}

} // namespace zarv::machining
