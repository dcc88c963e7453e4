// What the MDF-e page reads of the service's answers besides the answer record: the keys of a batch
// answer, the key of a consult line, the empty status code put into a consult line asked without
// one (so that no field shifts), the cancellation answer and its XML.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edoc/mdfe/mdfe_retorno.h"

namespace korva::edoc {
namespace {

constexpr const char* kChave = "41261211222333000181580010000000011000000014";

TEST(MDFeRetornoTest, TheKeysOfABatchAnswer) {
  struct Caso {
    const char* resposta;
    std::vector<std::string> chaves;
  };
  const std::string chave = kChave;
  const Caso casos[] = {
      // A received manifest: the key is the second field.
      {"123|41261211222333000181580010000000011000000014|Lote recebido", {chave}},
      // A contingency line keeps its first field, which is the key.
      {"41261211222333000181580010000000011000000014|999|Emitido em contingência", {chave}},
      {"41261211222333000181580010000000011000000014|100|MDF-e em CONTINGÊNCIA", {chave}},
      // One key per line; a line without a second field gives none.
      {"1|A|x\r\n2|B|y\r\nsem delimitador\r\n3||z", {"A", "B"}},
      {"", {}},
  };
  for (const Caso& caso : casos) EXPECT_EQ(chavesLoteMDFe(caso.resposta, "|"), caso.chaves) << caso.resposta;
  // A delimiter of several characters.
  EXPECT_EQ(chavesLoteMDFe("1;;A;;x", ";;"), std::vector<std::string>{"A"});
}

TEST(MDFeRetornoTest, TheKeyOfAConsultLineAndItsMissingStatusCode) {
  EXPECT_EQ(chaveLinhaMDFe("p|" + std::string(kChave) + "|motivo", "|"), kChave);
  EXPECT_EQ(chaveLinhaMDFe("p|chave", "|"), "chave");
  EXPECT_EQ(chaveLinhaMDFe("sem campos", "|"), "");

  struct Caso {
    const char* linha;
    const char* completa;
  };
  const Caso casos[] = {
      // protocol, key, [status code], reason, situation …: the reason stays the fourth field.
      {"p|chave|motivo|AUTORIZADA|", "p|chave||motivo|AUTORIZADA|"},
      {"p|chave|", "p|chave||"},
      // Lines too short to have a status code are left as they are.
      {"p|chave", "p|chave"},
      {"sem campos", "sem campos"},
  };
  for (const Caso& caso : casos) EXPECT_EQ(incluirCodigoRetornoVazio(caso.linha, "|"), caso.completa) << caso.linha;
}

TEST(MDFeRetornoTest, TheCancellationAnswerAndItsXml) {
  TRetornoCancelamentoMDFe lido = lerRetornoCancelamentoMDFe("941260000001|135|Evento registrado|e vinculado", "|");
  EXPECT_EQ(lido.protocolo, "941260000001");
  EXPECT_EQ(lido.codigo, "135");
  EXPECT_EQ(lido.mensagem, "Evento registrado|e vinculado");
  lido = lerRetornoCancelamentoMDFe("Falha de comunicação", "|");
  EXPECT_EQ(lido.codigo, "");
  EXPECT_EQ(lido.mensagem, "Falha de comunicação");

  EXPECT_EQ(xmlCancelamentoMDFe("<![CDATA[<procEventoMDFe><x/></procEventoMDFe>]]>|"), "<procEventoMDFe><x/></procEventoMDFe>");
  EXPECT_EQ(xmlCancelamentoMDFe("<![CDATA[<procEventoMDFe><x/>"), "") << "an XML without its closing tag is not kept";
  EXPECT_EQ(xmlCancelamentoMDFe("curto"), "");
}

}  // namespace
}  // namespace korva::edoc
