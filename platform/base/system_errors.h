#pragma once
// What a system call's error (errno) means, in the clerk's Portuguese: the messages that name a
// file, a folder, a port or a program the system refused say why in words the clerk reads, never
// in the C library's English.
#include <string>

namespace korva {

// The reason for `error` in Portuguese ("o disco está cheio", "a pasta não existe" …); an error
// this list does not know is named by its number, which support looks up.
std::string SystemErrorText(int error);

}  // namespace korva
