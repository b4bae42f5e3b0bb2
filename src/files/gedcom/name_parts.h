// How a GEDCOM NAME value becomes forenames and surname, for every reader
// (Open, Append and the import): "Given /Surname/ suffix". The suffix stays
// with the forenames ("Gustaf /Smith/ Sr." is "Gustaf Sr." Smith), and a
// name without "/" is all forenames. Stray slashes around the suffix are
// dropped ("DOS ///" is "DOS").
#pragma once

#include <string>
#include <string_view>

namespace gorvane {

struct NameParts {
    std::string forenames;
    std::string_view surname;  // a view into the value
};

NameParts splitName(std::string_view value);

}  // namespace gorvane
