// The document service's stand-in answering on its own, as korva-host edoc-service serves it:
// the login cookie, the required fields of a TX2 note, the access key the fields give, the
// authorisation with protocol and XML, the cancellation, the DANFE PDF and the files it keeps.
#include "services/edoc/document_service.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "server/fiscal/chave_acesso.h"
#include "support/documentos_tx2.h"
#include "support/temp_dir.h"

namespace korva::services {
namespace {

const std::string kCookie = "ManagerAPIWeb=cnpj=12345678000195&grupo=Grupo1&usuario=operador&senha=segredo;";

// The fields of note `numero`, numeric code `codigo`; the key is the one they give unless `chave`.
struct NotaTx2 {
  long long numero = 1;
  long long codigo = 7;
  std::string chave{};
  std::string semCampo{};  // a required field left out

  std::string Chave() const { return Partes().Chave(); }
  // A whole note, valid by its layout, as the manager writes it.
  std::string Texto() const {
    const std::string texto = test::NFeTx2(Partes());
    return semCampo.empty() ? texto : test::SemCampo(texto, semCampo);
  }
  test::PartesTx2 Partes() const { return test::PartesTx2{.numero = numero, .codigo = codigo, .chave = chave}; }
};

class DocumentServiceTest : public testing::Test {
 protected:
  DocumentServiceTest() : service_("|", 0, pasta_.Path().string()), client_("127.0.0.1", service_.Port()) {}

  std::string Get(const std::string& path, const std::string& cookie = kCookie) {
    httplib::Headers headers;
    if (!cookie.empty()) headers.emplace("Cookie", cookie);
    auto result = client_.Get(path, headers);
    if (!result) throw std::runtime_error("no answer for " + path);
    return result->body;
  }
  std::string Post(const std::string& path, const std::string& body, const std::string& cookie = kCookie) {
    httplib::Headers headers;
    if (!cookie.empty()) headers.emplace("Cookie", cookie);
    auto result = client_.Post(path, headers, body, "application/x-www-form-urlencoded");
    if (!result) throw std::runtime_error("no answer for " + path);
    return result->body;
  }
  std::string Envia(const std::string& numeroLote, const std::vector<NotaTx2>& notas) {
    std::string lote = "NumLote=" + numeroLote + "\r\nFormato=tx2\r\n";
    for (const NotaTx2& nota : notas) lote += nota.Texto();
    return Post("/ManagerAPIWeb/nfe/envia", "arquivo=" + test::CodificaFormulario(lote));
  }
  std::string Consulta(const std::string& filtro) {
    return Get("/ManagerAPIWeb/nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,dtAutorizacao,nnf,serie,"
               "nprotcanc&Filtro=" + filtro);
  }
  bool Existe(const std::string& nome) const { return std::filesystem::exists(pasta_.Path() / nome); }

  test::TempDir pasta_;
  DocumentService service_;
  httplib::Client client_;
};

TEST_F(DocumentServiceTest, ANoteWhoseKeyIsItsFieldsIsAuthorisedWithProtocolXmlAndItsFiles) {
  const NotaTx2 nota{.numero = 12, .codigo = 345};
  EXPECT_TRUE(server::ChaveAcessoValida(nota.Chave()));
  ASSERT_EQ(Envia("31", {nota}), "OK");

  const DocumentAnswer resposta = service_.Resposta(nota.Chave());
  EXPECT_EQ(resposta.situacao, "AUTORIZADA");
  EXPECT_EQ(resposta.cstat, "100");
  ASSERT_EQ(resposta.protocolo.size(), 15u);
  EXPECT_EQ(resposta.protocolo.substr(0, 3), "135");
  EXPECT_EQ(resposta.dtAutorizacao.size(), 19u);
  EXPECT_NE(resposta.xml.find("<chNFe>" + nota.Chave() + "</chNFe>"), std::string::npos) << resposta.xml;
  EXPECT_NE(resposta.xml.find("<nProt>" + resposta.protocolo + "</nProt>"), std::string::npos);
  EXPECT_EQ(Consulta("lote=31"), resposta.protocolo + "|" + nota.Chave() + "|100|Autorizado o uso da NF-e|AUTORIZADA|" +
                                     resposta.dtAutorizacao + "|12|1||\r\n");
  EXPECT_EQ(Get("/ManagerAPIWeb/nfe/xml?ChaveNota=" + nota.Chave()), resposta.xml);
  for (const std::string& arquivo : {std::string("lote-nfe-31.tx2"), nota.Chave() + ".tx2", nota.Chave() + "-procNFe.xml"})
    EXPECT_TRUE(Existe(arquivo)) << arquivo;

  const std::string endereco = Get("/ManagerAPIWeb/nfe/imprime?ChaveNota=" + nota.Chave() + "&url=1&ModoImpressao=PDF");
  EXPECT_EQ(endereco, "http://127.0.0.1:" + std::to_string(service_.Port()) + "/ManagerAPIWeb/nfe/pdf/" + nota.Chave() + ".pdf");
  EXPECT_EQ(Get(endereco.substr(endereco.find("/ManagerAPIWeb")), "").substr(0, 5), "%PDF-");
  EXPECT_TRUE(Existe(nota.Chave() + ".pdf"));
  EXPECT_EQ(Get("/ManagerAPIWeb/nfe/imprime?ChaveNota=" + nota.Chave() +
                "&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0"),
            "OK");
}

TEST_F(DocumentServiceTest, WhatTheServiceRefuses) {
  // A note lacking a required field refuses the whole batch, naming the field and the note.
  const NotaTx2 boa{.numero = 1};
  const NotaTx2 semNumero{.numero = 2, .semCampo = "NNF_B08"};
  EXPECT_EQ(Envia("1", {boa, semNumero}),
            "EXCEPTION|EspdManTx2Exception|Campo obrigatório não informado: NNF_B08 (NF-e " + semNumero.Chave() + ")");
  EXPECT_EQ(service_.Resposta(boa.Chave()).situacao, "");
  EXPECT_FALSE(Existe("lote-nfe-1.tx2"));

  // A key that is not the one the fields give (another number's) is rejected.
  const std::string errada = NotaTx2{.numero = 4}.Chave();
  ASSERT_EQ(Envia("2", {NotaTx2{.numero = 3, .chave = errada}}), "OK");
  EXPECT_EQ(service_.Resposta(errada).situacao, "REJEITADA");
  EXPECT_EQ(service_.Resposta(errada).cstat, "502");

  // Without a complete login cookie, or with other credentials than the service's, nothing is done.
  for (const std::string& cookie : {std::string(), std::string("ManagerAPIWeb=cnpj=123&grupo=G&usuario=U&senha=S;"),
                                    std::string("ManagerAPIWeb=cnpj=12345678000195&grupo=G&usuario=U;")}) {
    EXPECT_EQ(Get("/ManagerAPIWeb/nfe/status", cookie).rfind("EXCEPTION|EspdManLoginException|", 0), 0u) << cookie;
  }
  service_.SetCredenciais("Grupo1", "operador", "outra");
  EXPECT_EQ(Get("/ManagerAPIWeb/nfe/status"), "EXCEPTION|EspdManLoginException|Usuário, senha ou grupo inválidos.");
  EXPECT_EQ(service_.Lotes().size(), 2u);

  // Printing needs a note the service authorised.
  service_.SetCredenciais("Grupo1", "operador", "segredo");
  EXPECT_EQ(Get("/ManagerAPIWeb/nfe/imprime?ChaveNota=" + errada + "&url=1&ModoImpressao=PDF"),
            "EXCEPTION|EspdManNFeException|Nota " + errada + " não está autorizada");
  EXPECT_EQ(Get("/ManagerAPIWeb/nfe/imprime?ChaveNota=123&url=1&ModoImpressao=PDF"),
            "EXCEPTION|EspdManNFeHandleNotFoundException|Nota não encontrada");
}

// The files a batch makes are named after its number and its keys (an RPS's integration code):
// a name that is not the service's, one that would lead out of its folder, is refused before
// anything is written.
TEST(DocumentServiceNamesTest, ABatchWhoseNamesWouldLeaveTheFolderIsRefusedAndNothingIsWritten) {
  test::TempDir raiz;
  const std::filesystem::path pasta = raiz.Path() / "servico";
  DocumentService service("|", 0, pasta.string());
  httplib::Client client("127.0.0.1", service.Port());
  const auto envia = [&](const std::string& kind, const std::string& lote) {
    auto result = client.Post("/ManagerAPIWeb/" + kind + "/envia", httplib::Headers{{"Cookie", kCookie}},
                              "arquivo=" + test::CodificaFormulario(lote), "application/x-www-form-urlencoded");
    return result ? result->body : std::string("sem resposta");
  };
  const std::string fora = "../fora" + NotaTx2{}.Chave().substr(7);
  const std::string curta = NotaTx2{}.Chave().substr(1);
  const struct {
    const char* caso;
    std::string kind, lote, resposta;
  } casos[] = {
      {"a key that climbs out of the folder", "nfe", "NumLote=1\r\n" + NotaTx2{.chave = fora}.Texto(),
       "EXCEPTION|EspdManTx2Exception|Chave de acesso inválida: \"" + fora + "\" (NF-e): a chave de acesso tem 44 dígitos"},
      {"a key of 43 digits", "nfe", "NumLote=2\r\n" + NotaTx2{.chave = curta}.Texto(),
       "EXCEPTION|EspdManTx2Exception|Chave de acesso inválida: \"" + curta + "\" (NF-e): a chave de acesso tem 44 dígitos"},
      {"a batch number that climbs out", "nfe", "NumLote=../fora\r\n" + NotaTx2{}.Texto(),
       "EXCEPTION|EspdManTx2Exception|Número de lote inválido: \"../fora\" (até 15 dígitos)"},
      {"an RPS integration code that climbs out", "nfse",
       "formato=tx2\r\nINCLUIRRPS\r\nNUMERORPS=7\r\nSERIERPS=5\r\nDATAEMISSAO=2026-03-15T10:30:00\r\n"
       "CPFCNPJTOMADOR=98765432000110\r\nIDINTEGRACAO=../fora\r\nSALVARRPS\r\n",
       "EXCEPTION|EspdManTx2Exception|Código de integração inválido: \"../fora\" (NFS-e)"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    EXPECT_EQ(envia(caso.kind, caso.lote), caso.resposta);
    std::vector<std::string> naRaiz, naPasta;
    for (const auto& entrada : std::filesystem::recursive_directory_iterator(raiz.Path()))
      naRaiz.push_back(std::filesystem::relative(entrada.path(), raiz.Path()).string());
    std::sort(naRaiz.begin(), naRaiz.end());
    // Only the service's own state file, in its folder.
    EXPECT_EQ(naRaiz, (std::vector<std::string>{"servico", "servico/servico.estado"}));
  }
  EXPECT_TRUE(service.Resposta(fora).situacao.empty());
}

// As the authority does: a number of an issuer's model and series is authorised once; a second
// note of it under another key (another numeric code) is rejected as a duplicate naming the first.
TEST_F(DocumentServiceTest, ASecondNoteOfANumberTheServiceAuthorisedIsRejectedAsADuplicate) {
  const NotaTx2 primeira{.numero = 5, .codigo = 7};
  const NotaTx2 segunda{.numero = 5, .codigo = 8};
  const NotaTx2 outra{.numero = 6, .codigo = 8};
  ASSERT_EQ(Envia("41", {primeira}), "OK");
  ASSERT_EQ(Envia("42", {segunda, outra}), "OK");
  EXPECT_EQ(service_.Resposta(primeira.Chave()).situacao, "AUTORIZADA");
  const DocumentAnswer duplicada = service_.Resposta(segunda.Chave());
  EXPECT_EQ(duplicada.situacao, "REJEITADA");
  EXPECT_EQ(duplicada.cstat, "539");
  EXPECT_EQ(duplicada.xmotivo,
            "Rejeição: Duplicidade de NF-e, com diferença na Chave de Acesso [chNFe: " + primeira.Chave() + "]");
  EXPECT_TRUE(duplicada.protocolo.empty());
  EXPECT_EQ(service_.Resposta(outra.Chave()).situacao, "AUTORIZADA");
  // A number stays used once its note is cancelled.
  ASSERT_EQ(Post("/ManagerAPIWeb/nfe/cancela", "ChaveNota=" + primeira.Chave() +
                                                   "&Justificativa=" + test::CodificaFormulario("Nota emitida em duplicidade")),
            "OK|135|Cancelamento da NF-e " + primeira.Chave() + " homologado");
  ASSERT_EQ(Envia("43", {segunda}), "OK");
  EXPECT_EQ(service_.Resposta(segunda.Chave()).cstat, "539");
}

TEST_F(DocumentServiceTest, AnAuthorisedNoteIsCancelledWithAJustificationOfFifteenCharacters) {
  const NotaTx2 nota{.numero = 5};
  ASSERT_EQ(Envia("9", {nota}), "OK");
  // Refused as the authority refuses the event: its schema's 215, the note as it was.
  EXPECT_EQ(Post("/ManagerAPIWeb/nfe/cancela", "ChaveNota=" + nota.Chave() + "&Justificativa=curta&CNPJ=1&Grupo=G")
                .rfind("REJEITADA|215|Rejeição: Falha no Schema XML do evento: Element 'xJust'", 0),
            0u);
  EXPECT_EQ(service_.Resposta(nota.Chave()).situacao, "AUTORIZADA");
  EXPECT_EQ(Post("/ManagerAPIWeb/nfe/cancela",
                 "ChaveNota=" + nota.Chave() + "&Justificativa=Pedido cancelado pelo cliente&CNPJ=1&Grupo=G"),
            "OK|135|Cancelamento da NF-e " + nota.Chave() + " homologado");
  const DocumentAnswer cancelada = service_.Resposta(nota.Chave());
  EXPECT_EQ(cancelada.situacao, "CANCELADA");
  EXPECT_EQ(cancelada.cstat, "135");
  EXPECT_EQ(cancelada.nprotcanc.size(), 15u);
  EXPECT_EQ(cancelada.dtCancelamento.size(), 19u);
  // The cancellation event is consulted as the note's cancellation XML.
  EXPECT_EQ(Get("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave=" +
                nota.Chave()),
            "<![CDATA[" + cancelada.xmlCancelamento + "]]>|\r\n");
  EXPECT_NE(cancelada.xmlCancelamento.find("<xJust>Pedido cancelado pelo cliente</xJust>"), std::string::npos);
  EXPECT_NE(cancelada.xmlCancelamento.find("<nProt>" + cancelada.nprotcanc + "</nProt>"), std::string::npos);
  EXPECT_EQ(Post("/ManagerAPIWeb/nfe/cancela",
                 "ChaveNota=" + nota.Chave() + "&Justificativa=Pedido cancelado pelo cliente&CNPJ=1&Grupo=G"),
            "REJEITADA|218|Rejeição: NF-e já está cancelada na base de dados da SEFAZ");
}

TEST_F(DocumentServiceTest, ARangeIsVoidedUnlessItHoldsANumberTheServiceAuthorised) {
  const NotaTx2 nota{.numero = 5};
  ASSERT_EQ(Envia("9", {nota}), "OK");
  const std::string cnpj = service_.Lotes().at(0).documentos.at(0).Campo("CNPJ_C02");
  const std::string justificativa = "&Justificativa=Numera%C3%A7%C3%A3o+pulada+no+sistema";
  EXPECT_EQ(Post("/ManagerAPIWeb/nfe/inutiliza",
                 "Grupo=G&CNPJ=" + cnpj + "&Ano=26&Serie=1&NFIni=4&NFFin=6" + justificativa),
            "EXCEPTION|EspdManInutilizacaoException|Rejeição, 241, Um número da faixa já foi utilizado");
  EXPECT_EQ(Post("/ManagerAPIWeb/nfe/inutiliza", "Grupo=G&CNPJ=" + cnpj + "&Ano=26&Serie=1&NFIni=8&NFFin=7" + justificativa),
            "EXCEPTION|EspdManInutilizacaoException|Rejeição, 242, Número final menor que o número inicial");
  const std::string concedida =
      Post("/ManagerAPIWeb/nfe/inutiliza", "Grupo=G&CNPJ=" + cnpj + "&Ano=26&Serie=1&NFIni=6&NFFin=9" + justificativa);
  ASSERT_EQ(service_.Inutilizacoes().size(), 1u);
  EXPECT_EQ(concedida, service_.Inutilizacoes()[0].protocolo + "|102|Inutilização de número homologado");
  EXPECT_EQ(service_.Inutilizacoes()[0].justificativa, "Numeração pulada no sistema");
  EXPECT_EQ(Post("/ManagerAPIWeb/cte/inutiliza", "Ano=26&cnpj=" + cnpj + "&Serie=2&CTIni=1&CTFin=1&Justificativa=curta"),
            "EXCEPTION|EspdManInutilizacaoException|Rejeição, 215, Falha no Schema XML do pedido de inutilização: a "
            "justificativa deve ter de 15 a 255 caracteres, sem brancos nas pontas");
}

TEST_F(DocumentServiceTest, StartedAgainOnItsFolderItAnswersWhatItDidBefore) {
  const NotaTx2 nota{.numero = 8};
  ASSERT_EQ(Envia("40", {nota}), "OK");
  const DocumentAnswer autorizada = service_.Resposta(nota.Chave());
  const std::string carta = "DOCUMENTO=CCE&chavenota=" + nota.Chave() + "&correcao=" +
                            test::CodificaFormulario("Onde se lê peso 10 kg, leia-se peso 12 kg");
  const std::string primeira = Post("/ManagerAPIWeb/nfe/envia", carta + "&SeqEvento=1");
  ASSERT_EQ(primeira.rfind("AUTORIZADA|", 0), 0u) << primeira;
  service_.Stop();

  DocumentService outro("|", 0, pasta_.Path().string());
  httplib::Client cliente("127.0.0.1", outro.Port());
  const auto get = [&](const std::string& caminho) {
    auto resposta = cliente.Get(caminho, httplib::Headers{{"Cookie", kCookie}});
    return resposta ? resposta->body : std::string("sem resposta");
  };
  const auto post = [&](const std::string& caminho, const std::string& corpo) {
    auto resposta = cliente.Post(caminho, httplib::Headers{{"Cookie", kCookie}}, corpo, "application/x-www-form-urlencoded");
    return resposta ? resposta->body : std::string("sem resposta");
  };
  // The batch and its answer, by batch and by key; the resolve and the print find the note.
  const std::string linha = autorizada.protocolo + "|" + nota.Chave() + "|100|Autorizado o uso da NF-e|AUTORIZADA|" +
                            autorizada.dtAutorizacao + "|8|1||\r\n";
  const std::string campos = "/ManagerAPIWeb/nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,dtAutorizacao,"
                             "nnf,serie,nprotcanc&Filtro=";
  EXPECT_EQ(get(campos + "lote=40"), linha);
  EXPECT_EQ(get(campos + "chave=" + nota.Chave()), linha);
  EXPECT_EQ(post("/ManagerAPIWeb/nfe/resolve", "chaveNota=" + nota.Chave()), "OK");
  EXPECT_EQ(get("/ManagerAPIWeb/nfe/xml?ChaveNota=" + nota.Chave()), autorizada.xml);
  EXPECT_EQ(get("/ManagerAPIWeb/nfe/pdf/" + nota.Chave() + ".pdf").substr(0, 5), "%PDF-");
  // Its letter is kept: the next sequence is registered under a new protocol, the same again refused.
  EXPECT_EQ(post("/ManagerAPIWeb/nfe/envia", carta + "&SeqEvento=1"), "REJEITADA||573|Rejeição: Duplicidade de Evento");
  const std::string segunda = post("/ManagerAPIWeb/nfe/envia", carta + "&SeqEvento=2");
  ASSERT_EQ(segunda.rfind("AUTORIZADA|", 0), 0u) << segunda;
  EXPECT_NE(segunda.substr(11, 15), primeira.substr(11, 15));
  EXPECT_NE(segunda.substr(11, 15), autorizada.protocolo);
  // The events: the authorisation and both letters, dated year first.
  const std::string eventos =
      get("/ManagerAPIWeb/nfe/consulta?Campos=handle,datahoraevento,tipo,protocolo&Visao=TspdVWEventos&Filtro=chavenota=" +
          nota.Chave());
  const std::string hoje = autorizada.dtAutorizacao.substr(6, 4) + "-" + autorizada.dtAutorizacao.substr(3, 2) + "-" +
                           autorizada.dtAutorizacao.substr(0, 2);
  EXPECT_EQ(eventos.rfind("1|" + hoje + " " + autorizada.dtAutorizacao.substr(11, 8) + "|Autorização de Uso|" +
                              autorizada.protocolo + "|\r\n\r\n2|" + hoje,
                          0),
            0u)
      << eventos;
  EXPECT_NE(eventos.find("|Carta de Correção 2|" + segunda.substr(11, 15) + "|"), std::string::npos) << eventos;
}

TEST_F(DocumentServiceTest, ACorrectionLetterIsRefusedAsTheAuthorityRefusesIt) {
  const NotaTx2 nota{.numero = 9};
  ASSERT_EQ(Envia("41", {nota}), "OK");
  const auto carta = [&](const std::string& chave, const std::string& sequencia, const std::string& correcao) {
    return Post("/ManagerAPIWeb/nfe/envia",
                "DOCUMENTO=CCE&chavenota=" + chave + "&SeqEvento=" + sequencia + "&correcao=" + test::CodificaFormulario(correcao));
  };
  const struct {
    std::string chave, sequencia, correcao, inicio;
  } casos[] = {
      {nota.Chave(), "1", std::string(14, 'a'), "REJEITADA||215|"},
      {nota.Chave(), "1", "  " + std::string(14, 'a') + "  ", "REJEITADA||215|"},
      {nota.Chave(), "1", std::string(1001, 'a'), "REJEITADA||215|"},
      {nota.Chave(), "21", std::string(15, 'a'), "REJEITADA||215|"},
      {nota.Chave(), "x", std::string(15, 'a'), "REJEITADA||215|"},
      {NotaTx2{.numero = 99}.Chave(), "1", std::string(15, 'a'), "REJEITADA||217|"},
      {nota.Chave(), "1", std::string(15, 'a'), "AUTORIZADA|"},
      {nota.Chave(), "1", std::string(15, 'b'), "REJEITADA||573|"},
      {nota.Chave(), "2", "ç" + std::string(999, 'a'), "AUTORIZADA|"},
  };
  for (const auto& caso : casos) {
    const std::string resposta = carta(caso.chave, caso.sequencia, caso.correcao);
    EXPECT_EQ(resposta.rfind(caso.inicio, 0), 0u) << caso.sequencia << " " << caso.correcao.size() << ": " << resposta;
  }
  EXPECT_TRUE(Existe(nota.Chave() + "-110110-01-procEventoNFe.xml"));
  EXPECT_EQ(Get("/ManagerAPIWeb/nfe/imprime?DOCUMENTO=CCE&ChaveNota=" + NotaTx2{.numero = 99}.Chave() +
                "&url=1&ModoImpressao=PDF"),
            "EXCEPTION|EspdManNFeException|Nenhuma carta de correção registrada para a NF-e " +
                NotaTx2{.numero = 99}.Chave());
  EXPECT_EQ(Get("/ManagerAPIWeb/nfe/imprime?DOCUMENTO=CCE&ChaveNota=" + nota.Chave() +
                "&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0"),
            "OK");
  EXPECT_TRUE(Existe(nota.Chave() + "-cce.pdf"));
}

TEST(DocumentServicePort, APortInUseIsRefusedNamingIt) {
  DocumentService first;
  try {
    DocumentService second("|", first.Port());
    FAIL() << "two services on one port";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("127.0.0.1:" + std::to_string(first.Port())), std::string::npos);
  }
}

}  // namespace
}  // namespace korva::services
