#pragma once
// The text a clerk reads for a database error: the application's own text of an error it raised,
// or, for an error of the database engine, the Portuguese line korva.pkg_erro gives for it (what
// happened and what to do). The engine's text and the statement go to the technical log only.
#include <exception>
#include <string>

namespace korva {

// korva.pkg_erro.mensagem_erro of `mensagem`, read on "Data_Base" (raises when it cannot be read).
// A column a refused value was written to is named, when a box on screen shows it, by the box's
// caption, as the clerk knows the field ("O campo Observações aceita no máximo …").
std::string TraducaoDoBanco(const std::string& mensagem);

// What is shown when no translation can be had: an engine's error as the general line that the
// database could not complete the operation (with its code); any other message as it stands.
std::string MensagemSemTraducao(const std::string& mensagem);

// The text to show for an error a screen caught and tells in its own message box. A message
// written for the user (no database error in it) is the error's text as it stands; a database
// error is translated, and when the translation fails or comes back empty it is told as
// MensagemSemTraducao tells it. An engine's error is written to the technical log. Never raises.
std::string MensagemDoErro(const std::exception& erro);

// The text to show on a progress line (the log of an operation's steps) for `texto`: the
// program's own words as they stand ("Problemas ao setar a NFe para Autorizada"), and an engine's
// error after them told as MensagemDoErro tells it in a message box, the engine's text to the
// technical log. A text that holds no engine error is shown as it stands. Never raises.
std::string MensagemDaLinha(const std::string& texto);

}  // namespace korva
