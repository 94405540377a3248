#pragma once
// Reads a DXF file back with the ezdxf library of the system's Python and
// counts its entities per kind and layer ("ARC Perfil" -> 4). No value when
// ezdxf is not installed; an empty map with `erro` set when ezdxf refuses the file.
#include <map>
#include <optional>
#include <string>

namespace zarv::test {

struct LeituraDxf {
    std::map<std::string, int> entidades;  // "KIND layer" -> count
    std::string erro;
};

std::optional<LeituraDxf> fLeDxfComEzdxf(const std::string& arquivo);

} // namespace zarv::test
