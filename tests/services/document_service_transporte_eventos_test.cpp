// The document service's stand-in answering the events and the voidings of the transport
// documents as the tax authority answers them: each built by its layout and checked, refused
// with the authority's status and nothing changed, and kept in its folder as the authority's
// files once registered.
#include <gtest/gtest.h>
#include <httplib.h>

#include <ctime>

#include <pugixml.hpp>

#include "services/edoc/document_service.h"
#include "services/edoc/evento_nfe.h"
#include "support/assinatura_conferida.h"
#include "support/document_service_na_pasta.h"
#include "support/documentos_tx2.h"
#include "support/temp_dir.h"

namespace korva::services {
namespace {

using test::PartesTx2;

// The moment `segundos` from now as the answers write it ("dd/mm/yyyy hh:mm:ss", local time).
std::string Local(long segundos) {
  const std::time_t instante = std::time(nullptr) + segundos;
  char texto[32];
  std::strftime(texto, sizeof texto, "%d/%m/%Y %H:%M:%S", std::localtime(&instante));
  return texto;
}

class DocumentServiceTransporteEventosTest : public test::DocumentServiceNaPasta {
 protected:
  std::string Envia(const std::string& kind, const std::string& tx2) {
    return Post("/ManagerAPIWeb/" + kind + "/envia", {{"arquivo", "Formato=tx2\r\n" + tx2}});
  }
};

// The authority takes no event dated before the document it is about was authorised: the CT-e's
// cancellation (which the service dates now), the MDF-e's cancellation and its closing (dated as
// the manager sends them).
TEST_F(DocumentServiceTransporteEventosTest, AnEventDatedBeforeTheDocumentsAuthorisationIsRefusedAndChangesNothing) {
  const PartesTx2 cte{.modelo = "57", .numero = 30, .codigo = 31}, mdfe{.modelo = "58", .numero = 32, .codigo = 33};
  DocumentAnswer autorizada;
  autorizada.protocolo = "135260000000099";
  autorizada.cstat = "100";
  autorizada.situacao = "AUTORIZADA";
  // Authorised an hour from now, as a clock ahead of the service's would have written it.
  autorizada.dtAutorizacao = Local(3600);
  service_->Responder(cte.Chave(), autorizada);
  service_->Responder(mdfe.Chave(), autorizada);
  const std::string agora = DataHoraBrasilia(std::time(nullptr));
  const struct {
    const char* caso;
    std::string caminho, chave;
    std::vector<std::pair<std::string, std::string>> campos;
    std::string resposta;
  } casos[] = {
      {"cancelamento do CT-e", "/ManagerAPIWeb/cte/cancela", cte.Chave(),
       {{"ChaveNota", cte.Chave()}, {"Justificativa", "Carga devolvida ao estoque"}, {"fuso", "-03:00"},
        {"CNPJ", "12345678000195"}},
       "|634|Rejeição: A data do evento não pode ser menor que a data de autorização do CT-e"},
      {"cancelamento do MDF-e", "/ManagerAPIWeb/mdfe/cancela", mdfe.Chave(),
       {{"ChaveNota", mdfe.Chave()}, {"Justificativa", "Carga devolvida ao estoque"}, {"DHEvento", agora}},
       "|634|Rejeição: A data do evento não pode ser menor que a data de autorização do MDF-e"},
      {"encerramento do MDF-e", "/ManagerAPIWeb/mdfe/encerra", mdfe.Chave(),
       {{"ChaveNota", mdfe.Chave()},
        {"DHEvento", agora},
        {"NumProtocolo", autorizada.protocolo},
        {"SequenciaEvento", "1"},
        {"DataEncerramento", agora.substr(0, 10)},
        {"CodUfEncerramento", "41"},
        {"CodMunicipioEncerramento", "4106902"}},
       "EXCEPTION|EspdManMDFeException|Rejeição, 634, A data do evento não pode ser menor que a data de autorização do "
       "MDF-e"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    EXPECT_EQ(Post(caso.caminho, caso.campos), caso.resposta);
    EXPECT_EQ(service_->Resposta(caso.chave).situacao, "AUTORIZADA");
  }
  EXPECT_TRUE(Arquivos("procEventoCTe.xml").empty());
  EXPECT_TRUE(Arquivos("procEventoMDFe.xml").empty());
}

// The closing of an authorised MDF-e is the layout's event (110112): refused as the authority
// refuses what the layout does not take, the manifest still authorised; registered, the manifest
// is closed and its procEventoMDFe kept, signed.
TEST_F(DocumentServiceTransporteEventosTest, TheClosingOfAnMDFeIsItsLayoutsEventOrTheLayoutsRefusal) {
  const PartesTx2 mdfe{.modelo = "58", .numero = 40, .codigo = 41};
  const std::string chave = mdfe.Chave();
  ASSERT_EQ(Envia("mdfe", test::MDFeTx2(mdfe, "40")), "40|" + chave + "|100|Autorizado o uso do MDF-e\r\n");
  const std::string protocolo = service_->Resposta(chave).protocolo;
  const std::string agora = DataHoraBrasilia(std::time(nullptr) + 5);
  const std::vector<std::pair<std::string, std::string>> pedido = {{"ChaveNota", chave},
                                                                   {"DHEvento", agora},
                                                                   {"NumProtocolo", protocolo},
                                                                   {"SequenciaEvento", "1"},
                                                                   {"DataEncerramento", agora.substr(0, 10)},
                                                                   {"CodUfEncerramento", "41"},
                                                                   {"CodMunicipioEncerramento", "4106902"}};
  const auto com = [&](const std::string& campo, const std::string& valor) {
    std::vector<std::pair<std::string, std::string>> campos = pedido;
    for (auto& [nome, dado] : campos)
      if (nome == campo) dado = valor;
    return campos;
  };
  const std::string esquema = "EXCEPTION|EspdManMDFeException|Rejeição, 215, Falha no Schema XML do evento do MDF-e: ";
  const struct {
    const char* caso;
    std::string campo, valor, resposta;
  } recusas[] = {
      {"data do evento sem o fuso", "DHEvento", agora.substr(0, 19), esquema + "Element 'dhEvento'"},
      {"data de encerramento como dd/mm/aaaa", "DataEncerramento", "16/03/2026", esquema + "Element 'dtEnc'"},
      {"município de seis dígitos", "CodMunicipioEncerramento", "410690", esquema + "Element 'cMun'"},
      {"UF por sigla", "CodUfEncerramento", "PR", esquema + "Element 'cUF'"},
      {"sequência 0", "SequenciaEvento", "0", esquema + "Element 'nSeqEvento'"},
      {"outro protocolo", "NumProtocolo", "135260000009999",
       "EXCEPTION|EspdManMDFeException|Rejeição: Protocolo de autorização difere do cadastrado"},
  };
  for (const auto& caso : recusas) {
    SCOPED_TRACE(caso.caso);
    const std::string resposta = Post("/ManagerAPIWeb/mdfe/encerra", com(caso.campo, caso.valor));
    EXPECT_EQ(resposta.rfind(caso.resposta, 0), 0u) << resposta;
    EXPECT_EQ(service_->Resposta(chave).situacao, "AUTORIZADA");
  }
  EXPECT_EQ(Arquivo(chave + "-110112-procEventoMDFe.xml"), "");

  const std::string aceito = Post("/ManagerAPIWeb/mdfe/encerra", pedido);
  const DocumentAnswer encerrado = service_->Resposta(chave);
  EXPECT_EQ(aceito, encerrado.nprotenc + "|135|Evento registrado e vinculado a MDF-e");
  EXPECT_EQ(encerrado.situacao, "ENCERRADA");
  const std::string xml = Arquivo(chave + "-110112-procEventoMDFe.xml");
  EXPECT_EQ(test::AssinaturaConferida(xml), "");
  pugi::xml_document documento;
  ASSERT_TRUE(documento.load_string(xml.c_str())) << xml;
  const pugi::xml_node proc = documento.child("procEventoMDFe");
  EXPECT_EQ(std::string(proc.attribute("versao").value()), "3.00");
  const pugi::xml_node inf = proc.child("eventoMDFe").child("infEvento");
  EXPECT_EQ(std::string(inf.attribute("Id").value()), "ID110112" + chave + "01");
  EXPECT_EQ(std::string(inf.child_value("tpEvento")), "110112");
  EXPECT_EQ(std::string(inf.child_value("dhEvento")), agora);
  EXPECT_EQ(std::string(inf.child_value("CNPJ")), "12345678000195");
  const pugi::xml_node encerramento = inf.child("detEvento").child("evEncMDFe");
  EXPECT_EQ(std::string(encerramento.child_value("descEvento")), "Encerramento");
  EXPECT_EQ(std::string(encerramento.child_value("nProt")), protocolo);
  EXPECT_EQ(std::string(encerramento.child_value("dtEnc")), agora.substr(0, 10));
  EXPECT_EQ(std::string(encerramento.child_value("cUF")), "41");
  EXPECT_EQ(std::string(encerramento.child_value("cMun")), "4106902");
  EXPECT_EQ(std::string(proc.child("retEventoMDFe").child("infEvento").child_value("nProt")), encerrado.nprotenc);

  EXPECT_EQ(Post("/ManagerAPIWeb/mdfe/encerra", pedido),
            "EXCEPTION|EspdManMDFeException|Rejeição: MDF-e não autorizado não pode ser encerrado");
}

// A CT-e range voided is the CT-e's inutCTe, checked by its layout and kept as the authority's
// procInutCTe; the authority refuses a range with a number it authorised or without the issuer,
// and a CT-e sent later with a voided number, also once the service has started again.
TEST_F(DocumentServiceTransporteEventosTest, ACTeRangeIsTheLayoutsVoidingAndTheAuthorityKeepsItsRules) {
  const PartesTx2 autorizado{.modelo = "57", .numero = 7, .codigo = 17};
  ASSERT_EQ(Envia("cte", test::CTeTx2(autorizado)), "OK");
  ASSERT_EQ(service_->Resposta(autorizado.Chave()).situacao, "AUTORIZADA");
  char ano[8];
  const std::time_t agora = std::time(nullptr);
  std::strftime(ano, sizeof ano, "%y", std::localtime(&agora));
  const auto inutiliza = [&](const std::string& cnpj, const std::string& inicial, const std::string& final) {
    return Post("/ManagerAPIWeb/cte/inutiliza", {{"Ano", ano},
                                                 {"cnpj", cnpj},
                                                 {"Serie", "1"},
                                                 {"CTIni", inicial},
                                                 {"CTFin", final},
                                                 {"Justificativa", "Numeração pulada no faturamento"}});
  };
  const std::string recusa = "EXCEPTION|EspdManInutilizacaoException|Rejeição, ";
  EXPECT_EQ(inutiliza("12345678000195", "5", "7"), recusa + "241, Um número da faixa já foi utilizado");
  EXPECT_EQ(inutiliza("", "20", "21").rfind(recusa + "215, Falha no Schema XML do pedido de inutilização: Element 'infInut'", 0),
            0u);
  EXPECT_TRUE(service_->Inutilizacoes().empty());
  const std::string concedida = inutiliza("12345678000195", "20", "21");
  ASSERT_EQ(service_->Inutilizacoes().size(), 1u) << concedida;
  EXPECT_EQ(concedida, service_->Inutilizacoes()[0].protocolo + "|102|Inutilização de número homologado");

  const std::string id = std::string("ID") + "35" + "12345678000195" + "57" + "001" + "000000020" + "000000021";
  ASSERT_EQ(Arquivos("-procInutCTe.xml"), std::vector<std::string>{id + "-procInutCTe.xml"});
  const std::string xml = Arquivo(id + "-procInutCTe.xml");
  EXPECT_EQ(test::AssinaturaConferida(xml), "") << xml;
  pugi::xml_document documento;
  ASSERT_TRUE(documento.load_string(xml.c_str())) << xml;
  const pugi::xml_node proc = documento.child("procInutCTe");
  EXPECT_EQ(std::string(proc.attribute("versao").value()), "3.00");
  const pugi::xml_node inf = proc.child("inutCTe").child("infInut");
  EXPECT_EQ(std::string(inf.attribute("Id").value()), id);
  for (const auto& [elemento, valor] : std::vector<std::pair<const char*, std::string>>{
           {"xServ", "INUTILIZAR"}, {"cUF", "35"}, {"ano", ano}, {"CNPJ", "12345678000195"}, {"mod", "57"},
           {"serie", "1"}, {"nCTIni", "20"}, {"nCTFin", "21"}, {"xJust", "Numeração pulada no faturamento"}})
    EXPECT_EQ(std::string(inf.child_value(elemento)), valor) << elemento;
  const pugi::xml_node retorno = proc.child("retInutCTe").child("infInut");
  EXPECT_EQ(std::string(retorno.child_value("cStat")), "102");
  EXPECT_EQ(std::string(retorno.child_value("nProt")), service_->Inutilizacoes()[0].protocolo);

  for (const long long numero : {20LL, 21LL}) {
    SCOPED_TRACE(numero);
    const PartesTx2 inutilizado{.modelo = "57", .numero = numero, .codigo = 50 + numero};
    ASSERT_EQ(Envia("cte", test::CTeTx2(inutilizado)), "OK");
    const DocumentAnswer resposta = service_->Resposta(inutilizado.Chave());
    EXPECT_EQ(resposta.situacao, "REJEITADA");
    EXPECT_EQ(resposta.cstat, "206");
    EXPECT_EQ(resposta.xmotivo, "Rejeição: CT-e já está inutilizado na Base de dados da SEFAZ");
    Inicia();
  }
}

}  // namespace
}  // namespace korva::services
