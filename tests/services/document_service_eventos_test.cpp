// The document service's stand-in answering the NF-e events and the number voidings as the tax
// authority answers them: each message built by its layout and checked against the official
// schemas of the NF-e package, the authority's refusals with their status, and what it keeps in
// its folder, known again by a service started on it.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cmath>
#include <ctime>
#include <sstream>

#include <pugixml.hpp>

#include "server/fiscal/chave_acesso.h"
#include "services/edoc/document_service.h"
#include "services/edoc/esquemas_xml.h"
#include "services/edoc/evento_nfe.h"
#include "support/document_service_na_pasta.h"
#include "support/documentos_tx2.h"
#include "support/temp_dir.h"

namespace korva::services {
namespace {

std::string Chave(long long numero) {
  return server::MontaChaveAcesso(server::PartesChaveAcesso{35, 2026, 3, "12345678000195", "55", 1, numero, 1, 7});
}

// A note the service authorised (scripted), authorised at `autorizacao`.
DocumentAnswer Autorizada(const std::string& autorizacao = "15/03/2026 10:00:00") {
  DocumentAnswer resposta;
  resposta.protocolo = "135260000000001";
  resposta.cstat = "100";
  resposta.xmotivo = "Autorizado o uso da NF-e";
  resposta.situacao = "AUTORIZADA";
  resposta.dtAutorizacao = autorizacao;
  return resposta;
}

bool ValidoPeloEsquema(const std::string& xml, const std::string& esquema) {
  const std::string erro = EsquemaXml::De(PastaEsquemasNFe() + "/" + esquema).Valida(xml);
  EXPECT_EQ(erro, "") << xml;
  return erro.empty();
}

class DocumentServiceEventosTest : public test::DocumentServiceNaPasta {
 protected:
  std::string Cancela(const std::string& chave, const std::string& justificativa) {
    return Post("/ManagerAPIWeb/nfe/cancela",
                {{"ChaveNota", chave}, {"Justificativa", justificativa}, {"CNPJ", "12345678000195"}, {"Grupo", "Grupo1"}});
  }
  std::string Carta(const std::string& chave, const std::string& sequencia, const std::string& correcao,
                    const std::string& dhEvento, const std::string& fuso = "-03:00") {
    return Post("/ManagerAPIWeb/nfe/envia", {{"DOCUMENTO", "CCE"},
                                            {"chavenota", chave},
                                            {"dhEvento", dhEvento},
                                            {"orgao", "35"},
                                            {"SeqEvento", sequencia},
                                            {"correcao", correcao},
                                            {"lote", "0"},
                                            {"fuso", fuso}});
  }
  std::string Inutiliza(const std::string& serie, const std::string& inicial, const std::string& final,
                        const std::string& justificativa, const std::string& ano = "") {
    char anoAtual[8];
    const std::time_t agora = std::time(nullptr);
    std::strftime(anoAtual, sizeof anoAtual, "%y", std::localtime(&agora));
    return Post("/ManagerAPIWeb/nfe/inutiliza", {{"Grupo", "Grupo1"},
                                                {"CNPJ", "12345678000195"},
                                                {"Ano", ano.empty() ? std::to_string(std::atoi(anoAtual)) : ano},
                                                {"Serie", serie},
                                                {"NFIni", inicial},
                                                {"NFFin", final},
                                                {"Justificativa", justificativa}});
  }
};

TEST_F(DocumentServiceEventosTest, ACancellationIsTheAuthoritysEventOrItsRefusal) {
  const std::string chave = Chave(1);
  struct Caso {
    const char* nome;
    std::string justificativa;
    const char* resposta;  // how the answer begins
  };
  const std::vector<Caso> casos = {
      {"14 caracteres", "Catorze letras", "REJEITADA|215|Rejeição: Falha no Schema XML do evento: Element 'xJust'"},
      {"256 caracteres", std::string(256, 'j'), "REJEITADA|215|Rejeição: Falha no Schema XML do evento: Element 'xJust'"},
      {"branco na ponta", " Pedido cancelado pelo cliente", "REJEITADA|215|"},
      {"255 caracteres", std::string(255, 'j'), "OK|135|"},
      {"já cancelada", "Pedido cancelado pelo cliente", "REJEITADA|218|Rejeição: NF-e já está cancelada"},
  };
  service_->Responder(chave, Autorizada());
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const std::string resposta = Cancela(chave, caso.justificativa);
    EXPECT_EQ(resposta.rfind(caso.resposta, 0), 0u) << resposta;
  }
  EXPECT_EQ(Cancela(Chave(2), "Pedido cancelado pelo cliente").rfind("EXCEPTION|EspdManNFeHandleNotFoundException", 0), 0u);

  // The registered cancellation is the layout's event file, kept in the folder and consulted.
  const DocumentAnswer cancelada = service_->Resposta(chave);
  EXPECT_EQ(cancelada.situacao, "CANCELADA");
  ASSERT_TRUE(ValidoPeloEsquema(cancelada.xmlCancelamento, "procEventoCancNFe_v1.00.xsd"));
  EXPECT_EQ(Arquivo(chave + "-110111-01-procEventoNFe.xml"), cancelada.xmlCancelamento);
  pugi::xml_document evento;
  evento.load_string(cancelada.xmlCancelamento.c_str());
  const pugi::xml_node inf = evento.child("procEventoNFe").child("evento").child("infEvento");
  EXPECT_EQ(std::string(inf.child_value("tpEvento")), "110111");
  EXPECT_EQ(std::string(inf.child_value("tpAmb")), "2");
  EXPECT_EQ(std::string(inf.child_value("verEvento")), "1.00");
  EXPECT_EQ(std::string(inf.child("detEvento").child_value("xJust")), std::string(255, 'j'));
  const std::string registro = evento.child("procEventoNFe").child("retEvento").child("infEvento").child_value("dhRegEvento");
  EXPECT_EQ(registro.substr(registro.size() - 6), "-03:00");
  EXPECT_NE(evento.child("procEventoNFe").child("evento").child("Signature"), pugi::xml_node());
}

TEST_F(DocumentServiceEventosTest, ACorrectionLetterKeepsTheModulesDateWithItsZoneAndTheAuthoritysRules) {
  const std::string chave = Chave(3);
  // Authorised at 13:00 UTC of 15/03/2026, as the service writes it: in the machine's time.
  std::tm hora{};
  hora.tm_year = 2026 - 1900;
  hora.tm_mon = 2;
  hora.tm_mday = 15;
  hora.tm_hour = 13;
  const std::time_t autorizacao = timegm(&hora);
  char local[32];
  std::strftime(local, sizeof local, "%d/%m/%Y %H:%M:%S", std::localtime(&autorizacao));
  service_->Responder(chave, Autorizada(local));
  // A minute before, in the authority's zone.
  const std::string antes = DataHoraBrasilia(autorizacao - 60);
  struct Caso {
    const char* nome;
    std::string sequencia, correcao, dhEvento, fuso;
    const char* resposta;
  };
  const std::string correcao = "Peso líquido correto: 10 kg";
  const std::vector<Caso> casos = {
      {"14 caracteres", "1", "Peso incorreto", "2026-03-16T09:00:00", "-03:00", "REJEITADA||215|"},
      {"1001 caracteres", "1", std::string(1001, 'c'), "2026-03-16T09:00:00", "-03:00", "REJEITADA||215|"},
      {"sequência 21", "21", correcao, "2026-03-16T09:00:00", "-03:00", "REJEITADA||215|"},
      {"antes da autorização", "1", correcao, antes, "", "REJEITADA||579|"},
      {"registrada", "1", correcao, "2026-03-16T09:00:00", "-04:00", "AUTORIZADA|"},
      {"sequência repetida", "1", correcao, "2026-03-16T09:30:00", "-03:00", "REJEITADA||573|"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const std::string resposta = Carta(chave, caso.sequencia, caso.correcao, caso.dhEvento, caso.fuso);
    EXPECT_EQ(resposta.rfind(caso.resposta, 0), 0u) << resposta;
  }
  const std::string xml = Arquivo(chave + "-110110-01-procEventoNFe.xml");
  ASSERT_TRUE(ValidoPeloEsquema(xml, "procCCeNFe_v1.00.xsd"));
  pugi::xml_document evento;
  evento.load_string(xml.c_str());
  const pugi::xml_node inf = evento.child("procEventoNFe").child("evento").child("infEvento");
  EXPECT_EQ(std::string(inf.child_value("dhEvento")), "2026-03-16T09:00:00-04:00");
  EXPECT_EQ(std::string(inf.child("detEvento").child_value("xCorrecao")), correcao);

  // A service started again on its folder knows the letter: its sequence is taken.
  Inicia();
  service_->Responder(chave, Autorizada(local));
  EXPECT_EQ(Carta(chave, "1", correcao, "2026-03-16T09:30:00").rfind("REJEITADA||573|", 0), 0u);
  EXPECT_EQ(Carta(chave, "2", correcao, "2026-03-16T09:30:00").rfind("AUTORIZADA|", 0), 0u);
}

// The cancellation of a CT-e (layout 4.00) and of an MDF-e (3.00) is kept as their layout's event
// file, checked for the layout's mandatory elements; a justification the layout does not take is
// refused (215) and leaves the document authorised.
TEST_F(DocumentServiceEventosTest, TheCancellationsOfCTeAndMDFeAreTheirLayoutsEventFiles) {
  struct Caso {
    const char* kind;
    const char* modelo;
    const char* raiz;
    const char* versao;
    const char* evento;
    const char* chaveNoEvento;
    std::string sequenciaNoId;
  };
  const Caso casos[] = {{"cte", "57", "procEventoCTe", "4.00", "eventoCTe", "chCTe", "001"},
                        {"mdfe", "58", "procEventoMDFe", "3.00", "eventoMDFe", "chMDFe", "01"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.kind);
    const std::string chave = server::MontaChaveAcesso(
        server::PartesChaveAcesso{35, 2026, 3, "12345678000195", caso.modelo, 1, 40, 1, 9});
    service_->Responder(chave, Autorizada());
    const std::string caminho = std::string("/ManagerAPIWeb/") + caso.kind + "/cancela";
    const auto cancela = [&](const std::string& justificativa) {
      return Post(caminho, {{"ChaveNota", chave},
                            {"Justificativa", justificativa},
                            {"DHEvento", "2026-03-16T09:00:00-04:00"},
                            {"fuso", "-04:00"},
                            {"CNPJ", "12345678000195"}});
    };
    EXPECT_EQ(cancela(std::string(256, 'j')).rfind("|215|Rejeição: Falha no Schema XML", 0), 0u);
    EXPECT_EQ(cancela("Catorze letras").rfind("|215|", 0), 0u);
    EXPECT_EQ(service_->Resposta(chave).situacao, "AUTORIZADA");
    const std::string aceito = cancela("Carga devolvida ao estoque");
    EXPECT_NE(aceito.find("|135|Evento registrado e vinculado a"), std::string::npos) << aceito;
    EXPECT_EQ(cancela("Carga devolvida ao estoque").rfind("|218|", 0), 0u);

    const std::string xml = service_->Resposta(chave).xmlCancelamento;
    EXPECT_EQ(Arquivo(chave + "-" + caso.raiz + ".xml"), xml);
    pugi::xml_document documento;
    ASSERT_TRUE(documento.load_string(xml.c_str())) << xml;
    const pugi::xml_node proc = documento.child(caso.raiz);
    EXPECT_EQ(std::string(proc.attribute("versao").value()), caso.versao);
    const pugi::xml_node inf = proc.child(caso.evento).child("infEvento");
    EXPECT_EQ(std::string(inf.attribute("Id").value()), "ID110111" + chave + caso.sequenciaNoId);
    EXPECT_EQ(std::string(inf.child_value("cOrgao")), "35");
    EXPECT_EQ(std::string(inf.child_value("tpAmb")), "2");
    EXPECT_EQ(std::string(inf.child_value("CNPJ")), "12345678000195");
    EXPECT_EQ(std::string(inf.child_value(caso.chaveNoEvento)), chave);
    EXPECT_EQ(std::string(inf.child_value("nSeqEvento")), "1");
    EXPECT_EQ(std::string(inf.child_value("dhEvento")).substr(19), "-04:00");
    EXPECT_NE(proc.child(caso.evento).child("Signature"), pugi::xml_node());
    const pugi::xml_node registro = proc.last_child().child("infEvento");
    EXPECT_EQ(std::string(registro.child_value("cStat")), "135");
    EXPECT_EQ(std::string(registro.child_value("nProt")), service_->Resposta(chave).nprotcanc);
  }
}

// The voiding of a range as the authority takes it: the layout's numbers, series and
// justification (215), then its rules; granted, the range is kept as the layout's procInutNFe
// and known again by a service started on the folder.
TEST_F(DocumentServiceEventosTest, AVoidingIsTheAuthoritysAndIsKnownAfterARestart) {
  const char* quinze = "Numeração pulada no faturamento";
  struct Caso {
    const char* nome;
    std::string serie, inicial, final, justificativa, ano;
    const char* resposta;
  };
  const std::vector<Caso> casos = {
      {"série 001", "001", "5", "6", quinze, "", "EXCEPTION|EspdManInutilizacaoException|Rejeição, 215, "},
      {"série 1000", "1000", "5", "6", quinze, "", "EXCEPTION|EspdManInutilizacaoException|Rejeição, 215, "},
      {"número 0", "1", "0", "6", quinze, "", "EXCEPTION|EspdManInutilizacaoException|Rejeição, 215, "},
      {"número de 10 dígitos", "1", "5", "1000000000", quinze, "", "EXCEPTION|EspdManInutilizacaoException|Rejeição, 215, "},
      {"motivo com brancos", "1", "5", "6", "   " + std::string(quinze), "",
       "EXCEPTION|EspdManInutilizacaoException|Rejeição, 215, "},
      {"motivo curto", "1", "5", "6", "Motivo de test", "", "EXCEPTION|EspdManInutilizacaoException|Rejeição, 215, "},
      {"ano futuro", "1", "5", "6", quinze, "99", "EXCEPTION|EspdManInutilizacaoException|Rejeição, 453, "},
      {"faixa invertida", "1", "6", "5", quinze, "", "EXCEPTION|EspdManInutilizacaoException|Rejeição, 242, "},
      {"concedida", "1", "5", "6", quinze, "", ""},
      {"sobreposta", "1", "6", "8", quinze, "", "EXCEPTION|EspdManInutilizacaoException|Rejeição, 256, "},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const std::string resposta = Inutiliza(caso.serie, caso.inicial, caso.final, caso.justificativa, caso.ano);
    if (*caso.resposta)
      EXPECT_EQ(resposta.rfind(caso.resposta, 0), 0u) << resposta;
    else
      EXPECT_NE(resposta.find("|102|Inutilização de número homologado"), std::string::npos) << resposta;
  }
  ASSERT_EQ(service_->Inutilizacoes().size(), 1u);
  const std::vector<std::string> arquivos = Arquivos("-procInutNFe.xml");
  ASSERT_EQ(arquivos.size(), 1u);
  EXPECT_TRUE(ValidoPeloEsquema(Arquivo(arquivos[0]), "procInutNFe_v4.00.xsd"));

  // Started again on its folder, the service still knows the range: voiding it again is refused,
  // another range is granted.
  Inicia();
  ASSERT_EQ(service_->Inutilizacoes().size(), 1u);
  EXPECT_EQ(service_->Inutilizacoes()[0].protocolo.size(), 15u);
  EXPECT_EQ(Inutiliza("1", "5", "5", quinze).rfind("EXCEPTION|EspdManInutilizacaoException|Rejeição, 256, ", 0), 0u);
  EXPECT_NE(Inutiliza("1", "9", "9", quinze).find("|102|"), std::string::npos);
}

// The cancellation's request carries no date: the authority dates it by its clock, in the zone of
// the state the key names (whatever the machine's own zone).
TEST_F(DocumentServiceEventosTest, TheCancellationIsDatedNowInTheZoneOfTheKeysState) {
  const struct {
    int uf;
    const char* fuso;
  } casos[] = {{35, "-03:00"}, {50, "-04:00"}, {12, "-05:00"}, {13, "-04:00"}};
  long long numero = 60;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.uf);
    const std::string chave =
        server::MontaChaveAcesso(server::PartesChaveAcesso{caso.uf, 2026, 3, "12345678000195", "55", 1, ++numero, 1, 7});
    service_->Responder(chave, Autorizada());
    const std::time_t antes = std::time(nullptr);
    ASSERT_EQ(Cancela(chave, "Pedido cancelado pelo cliente").rfind("OK|135|", 0), 0u);
    pugi::xml_document evento;
    evento.load_string(service_->Resposta(chave).xmlCancelamento.c_str());
    const std::string dhEvento =
        evento.child("procEventoNFe").child("evento").child("infEvento").child_value("dhEvento");
    ASSERT_EQ(dhEvento.size(), 25u) << dhEvento;
    EXPECT_EQ(dhEvento.substr(19), caso.fuso);
    EXPECT_LE(std::abs(static_cast<double>(InstanteComFuso(dhEvento) - antes)), 60.0) << dhEvento;
  }
}

// What the service's store lists of a note that was authorised, corrected and cancelled: each
// event in its order with its whole XML, which the issued notes' event consult records and saves.
TEST_F(DocumentServiceEventosTest, TheStoreListsACancelledNotesEventsEachWithItsWholeXml) {
  const test::PartesTx2 partes{.numero = 70};
  const std::string chave = partes.Chave();
  ASSERT_EQ(Post("/ManagerAPIWeb/nfe/envia",
                 {{"arquivo", "NumLote=70\r\nFormato=tx2\r\n" + test::NFeTx2(partes)}}),
            "OK");
  const DocumentAnswer autorizada = service_->Resposta(chave);
  ASSERT_EQ(autorizada.situacao, "AUTORIZADA") << autorizada.xmotivo;
  ASSERT_EQ(Carta(chave, "1", "Peso líquido correto: 10 kg", DataHoraBrasilia(std::time(nullptr))).rfind("AUTORIZADA|", 0),
            0u);
  ASSERT_EQ(Cancela(chave, "Pedido cancelado pelo cliente").rfind("OK|135|", 0), 0u);
  const DocumentAnswer cancelada = service_->Resposta(chave);

  auto resposta = client_->Get(
      "/ManagerAPIWeb/nfe/consulta?Campos=handle,tipo,protocolo,situacao,motivo,xmldestinatario&Visao=TspdVWEventos"
      "&Filtro=chavenota=" + chave,
      httplib::Headers{{"Cookie", test::kCookieDoOperador}});
  ASSERT_TRUE(resposta);
  std::vector<std::vector<std::string>> eventos;
  std::istringstream linhas(resposta->body);
  for (std::string linha; std::getline(linhas, linha);) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    if (linha.empty()) continue;
    std::vector<std::string> campos;
    std::istringstream partesLinha(linha);
    for (std::string campo; std::getline(partesLinha, campo, '|');) campos.push_back(campo);
    eventos.push_back(campos);
  }
  ASSERT_EQ(eventos.size(), 3u) << resposta->body;
  const auto xml = [](const std::string& campo) {
    const std::string abre = "<![CDATA[", fecha = "]]>";
    return campo.size() > abre.size() + fecha.size() ? campo.substr(abre.size(), campo.size() - abre.size() - fecha.size())
                                                      : std::string();
  };
  EXPECT_EQ(eventos[0][0], "1");
  EXPECT_EQ(eventos[0][1], "Autorização de Uso");
  EXPECT_EQ(eventos[0][2], autorizada.protocolo);
  EXPECT_EQ(eventos[0][4], "Autorizado o uso da NF-e");
  EXPECT_EQ(xml(eventos[0][5]), autorizada.xml);
  EXPECT_EQ(eventos[1][0], "2");
  EXPECT_EQ(eventos[1][1], "Carta de Correção 1");
  EXPECT_TRUE(ValidoPeloEsquema(xml(eventos[1][5]), "procCCeNFe_v1.00.xsd"));
  EXPECT_EQ(eventos[2][0], "3");
  EXPECT_EQ(eventos[2][1], "Cancelamento");
  EXPECT_EQ(eventos[2][2], cancelada.nprotcanc);
  EXPECT_EQ(eventos[2][3], "HOMOLOGADO");
  EXPECT_EQ(xml(eventos[2][5]), cancelada.xmlCancelamento);
  EXPECT_TRUE(ValidoPeloEsquema(xml(eventos[2][5]), "procEventoCancNFe_v1.00.xsd"));
}

// While the NF-e mode is EPEC, a note of emission form 4 has its EPEC registered and waits; a
// note of emission form 1 is no EPEC and goes to its state's authority, which authorises it as in
// the normal mode. Back in the normal mode the EPEC note is authorised, and the store lists its
// EPEC before its authorisation.
TEST_F(DocumentServiceEventosTest, InEpecModeANoteOfEmissionFormOneIsAuthorisedAsInTheNormalMode) {
  auto modo = client_->Get("/ManagerAPIWeb/nfe/modo?Modo=EPEC", httplib::Headers{{"Cookie", test::kCookieDoOperador}});
  ASSERT_TRUE(modo);
  const test::PartesTx2 epec{.numero = 80, .tpEmis = 4}, normal{.numero = 81};
  const auto envia = [&](const test::PartesTx2& partes) {
    return Post("/ManagerAPIWeb/nfe/envia",
                {{"arquivo", "NumLote=" + std::to_string(partes.numero) + "\r\nFormato=tx2\r\n" + test::NFeTx2(partes)}});
  };
  ASSERT_EQ(envia(epec), "OK");
  EXPECT_EQ(service_->Resposta(epec.Chave()).situacao, "REGISTRADA");
  EXPECT_EQ(service_->Resposta(epec.Chave()).cstat, "124");
  ASSERT_EQ(envia(normal), "OK");
  const DocumentAnswer autorizada = service_->Resposta(normal.Chave());
  EXPECT_EQ(autorizada.situacao, "AUTORIZADA") << autorizada.xmotivo;
  EXPECT_EQ(autorizada.cstat, "100");
  EXPECT_EQ(autorizada.protocolo.substr(1, 2), "35");
  EXPECT_TRUE(Arquivos(normal.Chave() + "-110140-01-procEventoNFe.xml").empty());
  ASSERT_EQ(Arquivos("-110140-01-procEventoNFe.xml").size(), 1u);

  modo = client_->Get("/ManagerAPIWeb/nfe/modo?Modo=Normal", httplib::Headers{{"Cookie", test::kCookieDoOperador}});
  ASSERT_TRUE(modo);
  ASSERT_EQ(envia(epec), "OK");
  ASSERT_EQ(service_->Resposta(epec.Chave()).situacao, "AUTORIZADA") << service_->Resposta(epec.Chave()).xmotivo;
  auto eventos = client_->Get("/ManagerAPIWeb/nfe/consulta?Campos=handle,tipo,xmldestinatario&Visao=TspdVWEventos"
                              "&Filtro=chavenota=" + epec.Chave(),
                              httplib::Headers{{"Cookie", test::kCookieDoOperador}});
  ASSERT_TRUE(eventos);
  EXPECT_EQ(eventos->body.rfind("1|EPEC|<![CDATA[" + Arquivo(epec.Chave() + "-110140-01-procEventoNFe.xml") + "]]>|\r\n\r\n"
                                "2|Autorização de Uso|",
                                0),
            0u)
      << eventos->body;
}

// Each message the manager sends besides the documents, lacking an element its layout requires,
// is refused as the authority refuses it, and nothing of it is kept: the NFC-e's cancellation and
// voiding (the NF-e package's schemas), the correction letter, the NF-e's voiding, the service
// note's cancellation and voiding (the city's layout), the CT-e's and MDF-e's cancellations
// (their event layouts).
TEST_F(DocumentServiceEventosTest, AMessageWithoutAnElementItsLayoutRequiresIsRefusedAndKeepsNothing) {
  const std::string nfce =
      server::MontaChaveAcesso(server::PartesChaveAcesso{35, 2026, 3, "12345678000195", "65", 1, 90, 1, 7});
  const std::string nfe = Chave(91);
  const std::string cte =
      server::MontaChaveAcesso(server::PartesChaveAcesso{35, 2026, 3, "12345678000195", "57", 1, 92, 1, 7});
  const std::string mdfe =
      server::MontaChaveAcesso(server::PartesChaveAcesso{35, 2026, 3, "12345678000195", "58", 1, 93, 1, 7});
  for (const std::string& chave : {nfce, nfe, cte, mdfe}) service_->Responder(chave, Autorizada());
  const std::string quinze = "Numeração pulada no faturamento";
  const std::vector<std::pair<std::string, std::string>> faixa = {
      {"Grupo", "Grupo1"}, {"CNPJ", "12345678000195"}, {"Ano", "26"}, {"Serie", "1"}, {"NFIni", "5"},
      {"NFFin", "6"},      {"Justificativa", quinze}};
  const auto sem = [](std::vector<std::pair<std::string, std::string>> campos, const std::string& campo) {
    for (auto& [nome, valor] : campos)
      if (nome == campo) valor.clear();
    return campos;
  };
  const std::string inutilizacao = "EXCEPTION|EspdManInutilizacaoException|Rejeição, 215, ";
  const struct {
    const char* caso;
    std::string caminho;
    std::vector<std::pair<std::string, std::string>> campos;
    std::string resposta;  // how the answer begins
  } casos[] = {
      {"cancelamento de NFC-e sem justificativa", "/ManagerAPIWeb/nfce/cancela",
       {{"ChaveNota", nfce}, {"Justificativa", ""}, {"CNPJ", "12345678000195"}, {"Grupo", "Grupo1"}},
       "REJEITADA|215|Rejeição: Falha no Schema XML do evento: Element 'xJust'"},
      {"inutilização de NFC-e sem a série", "/ManagerAPIWeb/nfce/inutiliza", sem(faixa, "Serie"), inutilizacao},
      {"inutilização de NF-e sem o CNPJ", "/ManagerAPIWeb/nfe/inutiliza", sem(faixa, "CNPJ"), inutilizacao},
      {"inutilização de NFS-e sem justificativa", "/ManagerAPIWeb/nfse/inutiliza", sem(faixa, "Justificativa"),
       inutilizacao},
      {"carta de correção sem a correção", "/ManagerAPIWeb/nfe/envia",
       {{"DOCUMENTO", "CCE"}, {"chavenota", nfe}, {"dhEvento", "2026-03-16T09:00:00"}, {"orgao", "35"},
        {"SeqEvento", "1"}, {"correcao", ""}, {"lote", "0"}, {"fuso", "-03:00"}},
       "REJEITADA||215|Rejeição: Falha no Schema XML do evento: Element 'xCorrecao'"},
      {"cancelamento de NFS-e sem o número do RPS", "/ManagerAPIWeb/nfse/cancela",
       {{"NomeCidade", "Birigui"}, {"SerieRPS", "2"}, {"NumRPS", ""}, {"IDIntegracao", "RPS-1"},
        {"CNPJ", "12345678000195"}, {"Grupo", "Grupo1"}},
       "EXCEPTION|EspdManNFSeException|Campo obrigatório não informado: NumRPS"},
      {"cancelamento de CT-e sem justificativa", "/ManagerAPIWeb/cte/cancela",
       {{"ChaveNota", cte}, {"Justificativa", ""}, {"fuso", "-03:00"}, {"CNPJ", "12345678000195"}},
       "|215|Rejeição: Falha no Schema XML"},
      {"cancelamento de MDF-e sem justificativa", "/ManagerAPIWeb/mdfe/cancela",
       {{"ChaveNota", mdfe}, {"Justificativa", ""}, {"DHEvento", "2026-03-16T09:00:00-03:00"}},
       "|215|Rejeição: Falha no Schema XML"},
      {"cancelamento de MDF-e com a data do evento sem o fuso", "/ManagerAPIWeb/mdfe/cancela",
       {{"ChaveNota", mdfe}, {"Justificativa", quinze}, {"DHEvento", "2026-03-16T09:00:00"}}, "|215|"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    const std::string resposta = Post(caso.caminho, caso.campos);
    EXPECT_EQ(resposta.rfind(caso.resposta, 0), 0u) << resposta;
  }
  for (const std::string& chave : {nfce, nfe, cte, mdfe}) EXPECT_EQ(service_->Resposta(chave).situacao, "AUTORIZADA");
  EXPECT_TRUE(service_->Inutilizacoes().empty());
  EXPECT_TRUE(Arquivos(".xml").empty());
}

// What the service attaches to the e-mails the manager asks for: a correction letter's whole
// event, and a cancelled note's authorised XML with its cancellation's whole event, each as the
// service keeps it, and the print when asked for.
TEST_F(DocumentServiceEventosTest, TheEmailsOfALetterAndOfACancelledNoteCarryTheirWholeEvents) {
  const test::PartesTx2 partes{.numero = 95};
  const std::string chave = partes.Chave();
  ASSERT_EQ(Post("/ManagerAPIWeb/nfe/envia", {{"arquivo", "NumLote=95\r\nFormato=tx2\r\n" + test::NFeTx2(partes)}}), "OK");
  ASSERT_EQ(Carta(chave, "1", "Peso líquido correto: 10 kg", DataHoraBrasilia(std::time(nullptr))).rfind("AUTORIZADA|", 0),
            0u);
  // The body as the manager posts it: the encoded text of encoded lines.
  const auto email = [&](const std::vector<std::pair<std::string, std::string>>& linhas) {
    std::string texto;
    for (const auto& [nome, valor] : linhas) texto += nome + "=" + test::CodificaFormulario(valor) + "\r\n";
    auto resposta = client_->Post("/ManagerAPIWeb/nfe/email", httplib::Headers{{"Cookie", test::kCookieDoOperador}}, test::CodificaFormulario(texto),
                                  "application/x-www-form-urlencoded");
    ASSERT_TRUE(resposta);
    EXPECT_EQ(resposta->body, "OK");
  };
  email({{"DOCUMENTO", "CCE"}, {"EmailDestinatario", "fiscal@cliente.com.br"}, {"ChaveNota", chave}, {"AnexaPDF", "1"}});
  ASSERT_EQ(service_->Emails().size(), 1u);
  const EmailEnviado carta = service_->Emails()[0];
  EXPECT_EQ(carta.destinatario, "fiscal@cliente.com.br");
  EXPECT_EQ(carta.documento, "CCE");
  EXPECT_EQ(carta.xml, "");
  EXPECT_EQ(carta.evento, Arquivo(chave + "-110110-01-procEventoNFe.xml"));
  EXPECT_TRUE(ValidoPeloEsquema(carta.evento, "procCCeNFe_v1.00.xsd"));
  EXPECT_EQ(carta.pdf, Arquivo(chave + "-cce.pdf"));

  ASSERT_EQ(Cancela(chave, "Pedido cancelado pelo cliente").rfind("OK|135|", 0), 0u);
  email({{"EmailDestinatario", "compras@cliente.com.br"}, {"ChaveNota", chave}, {"AnexaPDF", "1"}});
  ASSERT_EQ(service_->Emails().size(), 2u);
  const EmailEnviado nota = service_->Emails()[1];
  EXPECT_EQ(nota.xml, Arquivo(chave + "-procNFe.xml"));
  EXPECT_EQ(nota.evento, Arquivo(chave + "-110111-01-procEventoNFe.xml"));
  EXPECT_TRUE(ValidoPeloEsquema(nota.evento, "procEventoCancNFe_v1.00.xsd"));
  EXPECT_EQ(nota.pdf.rfind("%PDF", 0), 0u);
}

}  // namespace
}  // namespace korva::services
