#pragma once
// Enter moves from field to field on the frame's forms. Each base applies one rule to the Enter
// key (character 13) in its key-preview handler; any other key passes unchanged.
//
// | rule | ordinary control            | data grid                          | memo              |
// | A    | swallowed, next control     | next column (last → first), passes | as ordinary       |
// | B    | as A                        | as A                               | passes (new line) |
// | C    | as A, only with a focused control, focus errors ignored | as A   | as ordinary       |
// | D    | swallowed, next control     | as ordinary                        | as ordinary       |
namespace korva {

class TForm;

enum class RegraEnter { A, B, C, D };

void NavegaComEnter(TForm& form, RegraEnter regra, char& key);

}  // namespace korva
