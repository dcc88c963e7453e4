// Reading the document service's answers about coupons: the NFC-e status, the consult line and
// its situation, the contingency normaliser, the cancel and voiding answers, the rejection check
// and the CDATA wrapper.
#include <gtest/gtest.h>

#include "edoc/pdv/nfce_retorno.h"
#include "edoc/pdv/nfce_status.h"
#include "platform/base/exceptions.h"

namespace korva::edoc {
namespace {

const TDescricaoSituacaoNFCe kDescricao = [](const std::string& letra) { return "situação " + letra; };

std::string Status(const std::string& modo) {
  return "AMBIENTE=Homologação|\r\nMODOATUAL=" + modo + "|\r\nSCAN=    Inativo|\r\nNORMAL=    Serviço em Operação|\r\n"
         "[Estatística]\r\nEnviadas=0\r\n";
}

TEST(NFCeStatus, TheModeWordBetweenItsKeyAndTheNext) {
  const std::vector<std::pair<std::string, int>> casos = {{"Normal", 0}, {"FSDA", 1}, {"FS", 1}, {"DPEC", 2},
                                                          {"SCAN", 3}};
  for (const auto& [palavra, modo] : casos) {
    TStatusNFCe anterior;
    anterior.Modo = 9;
    const TStatusNFCe status = ValidarStatusNFCe(Status(palavra), anterior);
    EXPECT_EQ(status.Modo, modo) << palavra;
    EXPECT_EQ(status.Ambiente, "Homologação");
    EXPECT_EQ(status.SitScan, "Inativo");
    EXPECT_EQ(status.SitSefaz, "Serviço em Operação");
  }
  // An unknown word (and a word in another case) leaves the mode as it was.
  TStatusNFCe anterior;
  anterior.Modo = 2;
  EXPECT_EQ(ValidarStatusNFCe(Status("SVC-AN"), anterior).Modo, 2);
  EXPECT_EQ(ValidarStatusNFCe(Status("normal"), anterior).Modo, 2);
}

TEST(NFCeStatus, AnAnswerWithoutItsKeysStillReads) {
  TStatusNFCe anterior;
  anterior.Modo = 3;
  const TStatusNFCe status = ValidarStatusNFCe("Serviço indisponível", anterior);
  EXPECT_EQ(status.Modo, 3);
  EXPECT_EQ(status.Ambiente, "");
  EXPECT_EQ(ValidarStatusNFCe("").Modo, 0);
}

TEST(NFCeRetorno, TheConsultLineAndItsSituation) {
  struct Caso {
    std::string situacao, descricao, letra;
  };
  const std::vector<Caso> casos = {
      {"AUTORIZADA", "Autorizado o uso da NF-e", "A"},
      {"cancelada", "Evento registrado", "C"},
      {"DENEGADA", "Uso Denegado", "G"},
      {"REJEITADA", "Rejeição: CNPJ inválido", "D"},
      {"INUTILIZADA", "Inutilizada", "D"},
      {"REJEITADA", "Rejeição: dUPLICIDADE de NF-e", "P"},
      {"REJEITADA", "Não consta na base de dados da SEFAZ", "P"},
      {"RECEBIDA", "Lote ENVIADO à SEFAZ", "P"},
      {"REGISTRADA", "registrada", "REGISTRADA"},
      {"", "null", "P"},
      {"AUTORIZADA", "null", "A"},
  };
  for (const Caso& caso : casos) {
    TRetornoManager retorno;
    tratarRetornoConsultaNFCe("1352600001|35261211222333000181650010000001011100100012|100|" + caso.descricao + "|" +
                                  caso.situacao + "|Sim|a@b.com|||101|1|",
                              retorno, 1001, "|", kDescricao);
    EXPECT_EQ(retorno.situacao, caso.letra) << caso.situacao << " / " << caso.descricao;
    EXPECT_EQ(retorno.descricaoSituacao, "situação " + caso.letra);
    EXPECT_EQ(retorno.digitoChaveAcesso, "2");
    EXPECT_EQ(retorno.numero_documento, "101");
    EXPECT_EQ(retorno.eMailEnviado, "Sim");
    EXPECT_EQ(retorno.id_documento, 1001);
  }
}

TEST(NFCeRetorno, TheXmlFollowsTheCancellationProtocol) {
  TRetornoManager retorno;
  tratarRetornoConsultaNFCe("1|K|100|ok|AUTORIZADA|||||101|1|999|<![CDATA[<nfeProc/>]]>|\r\n", retorno, 1, "|",
                            kDescricao);
  EXPECT_EQ(retorno.protocoloCancelamento, "999");
  EXPECT_EQ(removerCDATA(retorno.xmlDestinatario), "<nfeProc/>");
  // A line without a delimiter after the series takes the rest.
  TRetornoManager curto;
  tratarRetornoConsultaNFCe("1|K|100|ok|AUTORIZADA|||||101|1", curto, 1, "|", kDescricao);
  EXPECT_EQ(curto.serie_documento, "1");
  EXPECT_EQ(curto.xmlDestinatario, "");
}

TEST(NFCeRetorno, TheCDataWrapperWithTheLineDelimiterClosing) {
  EXPECT_EQ(removerCDATA("<![CDATA[<nfeProc><a/></nfeProc>\\linedelimiter]]>"), "<nfeProc><a/></nfeProc>");
  EXPECT_EQ(removerCDATA("<![CDATA[<nfeProc/>]]>|\r\n"), "<nfeProc/>");
  EXPECT_EQ(removerCDATA("<nfeProc/>"), "<nfeProc/>");
  EXPECT_EQ(removerCDATA(""), "");
}

TEST(NFCeRetorno, TheContingencyNormaliser) {
  struct Caso {
    std::string modo, linha, situacao, codigo, descricao;
  };
  const std::vector<Caso> casos = {
      {"OFFLINE", "|K|0|Registrada|REGISTRADA|", "R", "0", "NFCe emitida em Contingência OFFLINE"},
      {"FS-DA", "|K|999|Registrada|REGISTRADA|", "REGISTRADA", "999", "NFCe emitida em Contingência FS-DA"},
      {"DPEC", "|K|124|DPEC recebido|RECEBIDA|", "RECEBIDA", "124", "NFCe emitida em Contingência DPEC"},
      {"FSDA", "|K|100|ok|AUTORIZADA|", "P", "100", "NFCe emitida em Contingência FSDA"},
      {"Contingencia Offline", "|K|0|reg|REGISTRADA|", "REGISTRADA", "0", "NFCe emitida em Contingência Contingencia Offline"},
      // Not accepted: read as the service answered.
      {"OFFLINE", "|K|502|Rejeição|REJEITADA|", "D", "502", "Rejeição"},
      {"Normal", "|K|100|Autorizado|AUTORIZADA|", "A", "100", "Autorizado"},
  };
  for (const Caso& caso : casos) {
    TRetornoManager retorno;
    tratarRetornoContingenciaNFCe(caso.linha, retorno, caso.modo, TTipoEnvioNFCe::teNFCE, 1, "|", kDescricao);
    EXPECT_EQ(retorno.situacao, caso.situacao) << caso.modo;
    EXPECT_EQ(retorno.codigoRetorno, caso.codigo) << caso.modo;
    EXPECT_EQ(retorno.descricaoRetorno, caso.descricao) << caso.modo;
  }
  TRetornoManager nfe;
  tratarRetornoContingenciaNFCe("|K|0|reg|REGISTRADA|", nfe, "OFFLINE", TTipoEnvioNFCe::TeNFE, 1, "|", kDescricao);
  EXPECT_EQ(nfe.descricaoRetorno, "NFe emitida em Contingência OFFLINE");
  EXPECT_EQ(nfe.descricaoFormaEmissao, "OFFLINE");
}

TEST(NFCeRetorno, AFailingDescriptionIsTheNFCeProblem) {
  TRetornoManager retorno;
  try {
    tratarRetornoContingenciaNFCe("|K|100|ok|AUTORIZADA|", retorno, "Normal", TTipoEnvioNFCe::teNFCE, 1, "|",
                                  [](const std::string&) -> std::string { throw Exception("ORA-00942"); });
    ADD_FAILURE();
  } catch (const Exception& erro) {
    EXPECT_EQ(std::string(erro.what()), "Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! \rORA-00942");
  }
}

TEST(NFCeRetorno, CancelAndVoidingAnswers) {
  const TRetornoManager cancelamento = lerRetornoCancelamentoNFCe("135260000002|135|Evento registrado|x", "|");
  EXPECT_EQ(cancelamento.protocoloCancelamento, "135260000002");
  EXPECT_EQ(cancelamento.codigoRetorno, "135");
  EXPECT_EQ(cancelamento.descricaoRetorno, "Evento registrado|x");
  TRetornoManager inutilizacao;
  lerRetornoNFCe("135260000003|102|Inutilização de número homologado", inutilizacao, "|");
  EXPECT_EQ(inutilizacao.protocolo, "135260000003");
  EXPECT_EQ(inutilizacao.codigoRetorno, "102");
}

TEST(NFCeRetorno, TheRejectionCheck) {
  struct Caso {
    std::string retorno, erro;
  };
  const std::vector<Caso> casos = {
      {"EXCEPTION|EspdManNFCeException|Falha de comunicação", "Falha de comunicação"},
      {"1|241|Rejeicao: Um número da faixa já foi utilizado", "Rejeicao: Um número da faixa já foi utilizado"},
      {"135260000003|102|Inutilização de número homologado", "Inutilização de número homologado"},
      {"135260000003|101|Cancelamento homologado", ""},
      {"exception|minúsculas|não é o erro do serviço", ""},
  };
  for (const Caso& caso : casos) {
    try {
      validarRejeicaoNFCe(caso.retorno, "|");
      EXPECT_EQ(caso.erro, "") << caso.retorno;
    } catch (const Exception& erro) {
      EXPECT_EQ(std::string(erro.what()), caso.erro) << caso.retorno;
    }
  }
}

}  // namespace
}  // namespace korva::edoc
