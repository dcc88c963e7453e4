// What a screen's own message box shows for an error it caught: a message written for the user as
// it stands, the application's own text of an error it raised, an engine's error as korva.pkg_erro
// tells it (the engine's text in the technical log only), and, when the translation cannot be
// read, the general line naming the code instead of the engine's words.
#include "frame/errors/mensagem_erro.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/exceptions.h"
#include "support/fixture_database.h"

namespace korva {
namespace {

TEST(MensagemDoErroTest, EachErrorReadsInPortugueseAndTheEnginesTextGoesToTheLog) {
  test::FixtureDatabase db;
  const struct {
    const char* erro;
    const char* mostrada;
    bool registrada;  // the raw text is written to the technical log
  } casos[] = {
      {"Banco Destino informado (999) não encontrado !", "Banco Destino informado (999) não encontrado !", false},
      {"ORA-20001: Pedido já faturado\nORA-06512: at \"KORVA_VEN.PKG_PEDIDO\", line 12", "Pedido já faturado", false},
      {"ORA-00001: unique constraint violated (UNIQUE constraint failed: korva_fin.tipo_codbar.ID_TIPO_CODBAR)\n"
       "Statement: INSERT INTO korva_fin.tipo_codbar (ID_TIPO_CODBAR) VALUES (:ID)",
       "A gravação foi recusada porque já existe um registro com esse mesmo valor, que não pode se repetir. Verifique "
       "se o registro já foi incluído ou informe outro valor.",
       true},
      {"no such collation sequence: X\nStatement: SELECT 1 FROM dual",
       "O banco de dados não conseguiu concluir a operação. Tente novamente; se o erro continuar, chame o suporte "
       "técnico.",
       true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.erro);
    testing::internal::CaptureStderr();
    EXPECT_EQ(MensagemDoErro(EDatabaseError(caso.erro)), caso.mostrada);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("korva [erro do banco de dados]: ") != std::string::npos, caso.registrada) << log;
  }

  // Without a session to read the translation: the general line with the code, never the engine's
  // words; a message written for the user stands.
  db.Database().Close();
  testing::internal::CaptureStderr();
  EXPECT_EQ(MensagemDoErro(EDatabaseError("ORA-01476: divisor is equal to zero")),
            "O banco de dados não conseguiu concluir a operação (erro ORA-01476). Tente novamente; se o erro "
            "continuar, chame o suporte técnico informando esse erro.");
  EXPECT_EQ(MensagemDoErro(Exception("Selecione ao menos um documento")), "Selecione ao menos um documento");
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("korva [erro do banco de dados]: ORA-01476: divisor is equal to zero"), std::string::npos) << log;
  EXPECT_NE(log.find("korva [tradução do erro]: "), std::string::npos) << log;
}

// A progress line keeps the program's own words before the engine's error and tells the error as
// a message box does: from its Oracle error, from the statement's reason when there is none, and
// the whole line when the engine's words begin it; a line without an engine's error (an
// application's refusal included) stands as it is.
TEST(MensagemDaLinhaTest, TheProgramsWordsStandAndTheEnginesErrorIsToldInPortuguese) {
  test::FixtureDatabase db;
  const std::string divisao = "A operação dividiu um valor por zero. Verifique os valores informados (quantidades, pesos, "
                              "preços, percentuais) e tente novamente.";
  const std::string geral = "O banco de dados não conseguiu concluir a operação. Tente novamente; se o erro continuar, "
                            "chame o suporte técnico.";
  const struct {
    std::string linha;
    std::string mostrada;
  } casos[] = {
      {"Problemas ao setar a NFe para Autorizada\rORA-01476: divisor is equal to zero\nStatement: UPDATE x SET y = 1 / 0",
       "Problemas ao setar a NFe para Autorizada\r" + divisao},
      {"Problemas ao setar a NFe para Autorizada\r\ncanceling statement due to user request\nStatement: UPDATE x SET y = 1",
       "Problemas ao setar a NFe para Autorizada\r\n" + geral},
      {"ORA-01476: divisor is equal to zero", divisao},
      {"O Layout possui o campo 3 com problema de formato. ORA-01476: divisor is equal to zero",
       "O Layout possui o campo 3 com problema de formato. " + divisao},
      {"Enviando Lote...aguardando retorno da SEFAZ", "Enviando Lote...aguardando retorno da SEFAZ"},
      {"Problemas ao gerar o lote\rORA-20001: Lote já enviado", "Problemas ao gerar o lote\rORA-20001: Lote já enviado"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.linha);
    testing::internal::CaptureStderr();
    EXPECT_EQ(MensagemDaLinha(caso.linha), caso.mostrada);
    testing::internal::GetCapturedStderr();
  }
}

}  // namespace
}  // namespace korva
