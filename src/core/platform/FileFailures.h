#pragma once
// Why a file could not be read or written, for the messages that say so.
#include <cstddef>
#include <string>

#include "core/platform/Files.h"

namespace zarv::platform {

// A line file is read no further than the bytes its line cap can take
// (kMaxLinhas lines of kMaxLinha bytes and their ends), however long a line.
inline constexpr std::size_t kMaxBytesLinhas = kMaxLinhas * (kMaxLinha + 2);

// The reason of a system error number, in Portuguese ("Não há espaço livre no
// disco" for ENOSPC); every reason the program shows comes from here.
std::string fMotivoFalha(int erro);

// The reason of the last read or write of this thread that failed (such as
// "Permissão negada"); empty before any failure.
std::string lastFileError();
// "path: reason" (the reason above) for a message that names the file that failed.
std::string fileFailureText(const std::string& path);

// A write that failed: "Não foi possível gravar o arquivo" with the file and
// the system's reason of the failure, title "Erro".
void msgFalhaGravacao(const std::string& caminho);
// The same with a reason given: "Não foi possível gravar o arquivo "path": reason."
std::string fTextoFalhaGravacao(const std::string& caminho, const std::string& motivo);
void msgFalhaGravacao(const std::string& caminho, const std::string& motivo);

} // namespace zarv::platform
