// The document service's stand-in refuses what the tax authority refuses: a document is built
// from its TX2 by its layout and validated (an NF-e or NFC-e against the official schema with
// libxml2), signed, checked as the authority checks what its schema cannot see, and only then
// authorised; what it stores and hands back is the whole signed proc document.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "services/common/arquivo_gravado.h"
#include "services/edoc/document_service.h"
#include "services/edoc/esquemas_xml.h"
#include "services/edoc/leiautes_compactos.h"
#include "support/assinatura_conferida.h"
#include "support/documentos_tx2.h"
#include "support/leiaute_compacto_conferido.h"
#include "support/temp_dir.h"

namespace korva::services {
namespace {

using test::ComCampo;
using test::PartesTx2;
using test::SemCampo;

const std::string kCookie = "ManagerAPIWeb=cnpj=12345678000195&grupo=Grupo1&usuario=operador&senha=segredo;";

std::string Esquema(const std::string& arquivo) { return (std::filesystem::path(PastaEsquemasNFe()) / arquivo).string(); }

class DocumentServiceAutoridadeTest : public testing::Test {
 protected:
  DocumentServiceAutoridadeTest() : service_("|", 0, pasta_.Path().string()), client_("127.0.0.1", service_.Port()) {}

  std::string Envia(const std::string& kind, const std::string& lote) {
    auto result = client_.Post("/ManagerAPIWeb/" + kind + "/envia", httplib::Headers{{"Cookie", kCookie}},
                               "arquivo=" + test::CodificaFormulario(lote), "application/x-www-form-urlencoded");
    if (!result) throw std::runtime_error("no answer from the service");
    return result->body;
  }
  std::string EnviaNFe(const std::string& nota, const std::string& kind = "nfe") {
    return Envia(kind, "NumLote=" + std::to_string(++lotes_) + "\r\nFormato=tx2\r\n" + nota);
  }
  std::string Guardado(const std::string& nome) const {
    const std::filesystem::path arquivo = pasta_.Path() / nome;
    return std::filesystem::exists(arquivo) ? LeArquivo(arquivo) : std::string();
  }

  test::TempDir pasta_;
  DocumentService service_;
  httplib::Client client_;
  int lotes_ = 0;
};

TEST_F(DocumentServiceAutoridadeTest, WholeNotesAreAuthorisedAndTheirStoredProcValidatesAgainstTheSchemaWithItsSignature) {
  const std::string referenciada = PartesTx2{.numero = 40}.Chave();
  const struct {
    const char* caso;
    PartesTx2 partes;
    std::string tx2;
  } casos[] = {
      {"an NF-e", PartesTx2{.numero = 41}, test::NFeTx2(PartesTx2{.numero = 41})},
      {"an NFC-e of a consumer not identified", PartesTx2{.modelo = "65", .numero = 42},
       test::NFeTx2(PartesTx2{.modelo = "65", .numero = 42})},
      {"a complement note with the note it complements", PartesTx2{.numero = 43},
       ComCampo(ComCampo(test::NFeTx2(PartesTx2{.numero = 43}), "FINNFE_B25", "2"), "INCLUIRPARTE", "Nref",
                "INCLUIRITEM") },
      {"a sale paid with change", PartesTx2{.numero = 44},
       ComCampo(ComCampo(test::NFeTx2(PartesTx2{.numero = 44}), "VPAG_YA03", "200.00"), "VTROCO_YA09", "50.00")},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    std::string tx2 = caso.tx2;
    if (std::string(caso.caso).find("complement") != std::string::npos) {
      const size_t parte = tx2.find("INCLUIRPARTE=Nref\r\n") + 19;
      tx2.insert(parte, "REFNFE_BA02=" + referenciada + "\r\nSALVARPARTE=Nref\r\n");
    }
    ASSERT_EQ(EnviaNFe(tx2, caso.partes.modelo == "65" ? "nfce" : "nfe"), "OK");
    const std::string chave = caso.partes.Chave();
    const DocumentAnswer resposta = service_.Resposta(chave);
    ASSERT_EQ(resposta.situacao, "AUTORIZADA") << resposta.cstat << " " << resposta.xmotivo;
    const std::string proc = Guardado(chave + "-procNFe.xml");
    EXPECT_EQ(proc, resposta.xml);
    EXPECT_EQ(test::ValidaContraEsquema(proc, Esquema("procNFe_v4.00.xsd")), "") << proc;
    EXPECT_EQ(test::AssinaturaConferida(proc), "");
    EXPECT_NE(proc.find("<nProt>" + resposta.protocolo + "</nProt>"), std::string::npos);
  }
  // The consumer note: its key's Id with the NF-e's prefix, its QR code, and no recipient.
  const std::string nfce = service_.Resposta(PartesTx2{.modelo = "65", .numero = 42}.Chave()).xml;
  EXPECT_NE(nfce.find("Id=\"NFe" + PartesTx2{.modelo = "65", .numero = 42}.Chave() + "\""), std::string::npos);
  EXPECT_NE(nfce.find("<qrCode>https://"), std::string::npos);
  EXPECT_EQ(nfce.find("<dest>"), std::string::npos);
}

TEST_F(DocumentServiceAutoridadeTest, ARestartedServiceSignsWithTheCertificateItsFolderKeeps) {
  ASSERT_EQ(EnviaNFe(test::NFeTx2(PartesTx2{.numero = 51})), "OK");
  const auto certificado = [](const std::string& xml) {
    const size_t inicio = xml.find("<X509Certificate>");
    return xml.substr(inicio, xml.find("</X509Certificate>") - inicio);
  };
  const std::string primeiro = certificado(service_.Resposta(PartesTx2{.numero = 51}.Chave()).xml);
  ASSERT_FALSE(Guardado("certificado.pem").empty());
  service_.Stop();
  DocumentService outro("|", 0, pasta_.Path().string());
  httplib::Client cliente("127.0.0.1", outro.Port());
  auto result = cliente.Post("/ManagerAPIWeb/nfe/envia", httplib::Headers{{"Cookie", kCookie}},
                             "arquivo=" + test::CodificaFormulario("NumLote=99\r\n" + test::NFeTx2(PartesTx2{.numero = 52})),
                             "application/x-www-form-urlencoded");
  ASSERT_TRUE(result);
  EXPECT_EQ(certificado(outro.Resposta(PartesTx2{.numero = 52}.Chave()).xml), primeiro);
}

TEST_F(DocumentServiceAutoridadeTest, ANoteTheAuthorityRefusesIsAnsweredWithItsStatusAndNothingIsAuthorised) {
  const auto nota = [](long long numero) { return test::NFeTx2(PartesTx2{.numero = numero}); };
  // A key whose check digit is wrong, and the TX2 stating that same digit.
  PartesTx2 digitoErrado{.numero = 68};
  digitoErrado.chave = digitoErrado.Chave();
  digitoErrado.chave[43] = digitoErrado.chave[43] == '9' ? '0' : static_cast<char>(digitoErrado.chave[43] + 1);
  // A key of another number than the note's.
  PartesTx2 outraChave{.numero = 69};
  outraChave.chave = PartesTx2{.numero = 70}.Chave();
  const struct {
    const char* caso;
    PartesTx2 partes;
    std::string tx2;
    std::string cstat;
    std::string xmotivo;
  } casos[] = {
      {"no town of the taxable event", PartesTx2{.numero = 61}, SemCampo(nota(61), "CMUNFG_B12"), "225",
       "Rejeição: Falha no Schema XML da NFe: Element 'tpImp': This element is not expected. Expected is ( cMunFG )."},
      {"an issuer's registration of a wrong check digit", PartesTx2{.numero = 62}, ComCampo(nota(62), "IE_C17", "110042490115"),
       "209", "Rejeição: IE do emitente inválida"},
      {"a recipient's registration of a wrong check digit", PartesTx2{.numero = 63},
       ComCampo(nota(63), "IE_E17", "1234567851"), "210", "Rejeição: IE do destinatário inválida"},
      {"a complement note without the note it complements", PartesTx2{.numero = 64},
       ComCampo(nota(64), "FINNFE_B25", "2"), "254", "Rejeição: NF-e complementar não possui NF referenciada"},
      {"a return without the note it gives back", PartesTx2{.numero = 73}, ComCampo(nota(73), "FINNFE_B25", "4"),
       "321", "Rejeição: NF-e de devolução de mercadoria não possui documento fiscal referenciado"},
      {"a total that is not the sum of its parts", PartesTx2{.numero = 65},
       ComCampo(ComCampo(nota(65), "VNF_W16", "151.00"), "VPAG_YA03", "151.00"), "610",
       "Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF."},
      {"payments below the total", PartesTx2{.numero = 66}, ComCampo(nota(66), "VPAG_YA03", "100.00"), "865",
       "Rejeição: Total dos pagamentos menor que o total da nota"},
      {"payments above the total without change", PartesTx2{.numero = 67}, ComCampo(nota(67), "VPAG_YA03", "200.00"),
       "866", "Rejeição: Ausência de troco quando o valor dos pagamentos informados for maior que o total da nota"},
      {"change that is not the difference", PartesTx2{.numero = 71},
       ComCampo(ComCampo(nota(71), "VPAG_YA03", "200.00"), "VTROCO_YA09", "10.00"), "869",
       "Rejeição: Valor do troco incorreto"},
      {"a key whose check digit is wrong", digitoErrado,
       ComCampo(test::NFeTx2(digitoErrado), "CDV_B23", digitoErrado.chave.substr(43)), "253",
       "Rejeição: Digito Verificador da chave de acesso composta inválida"},
      {"a key of another note", outraChave, test::NFeTx2(outraChave), "502",
       "Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos correspondentes"},
      {"a production note sent to the homologation service", PartesTx2{.numero = 72},
       ComCampo(nota(72), "TPAMB_B24", "1"), "252", "Rejeição: Ambiente informado diverge do Ambiente de recebimento"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    ASSERT_EQ(EnviaNFe(caso.tx2), "OK");
    const std::string chave = caso.partes.Chave();
    const DocumentAnswer resposta = service_.Resposta(chave);
    EXPECT_EQ(resposta.situacao, "REJEITADA");
    EXPECT_EQ(resposta.cstat, caso.cstat);
    EXPECT_EQ(resposta.xmotivo, caso.xmotivo);
    EXPECT_EQ(resposta.protocolo, "");
    EXPECT_EQ(resposta.xml, "");
    EXPECT_EQ(Guardado(chave + "-procNFe.xml"), "");
  }
}

TEST_F(DocumentServiceAutoridadeTest, TheServiceReceivesNotesOfTheEnvironmentItsAccountWorksInAndSaysWhichAtStartUp) {
  const auto getconfig = [this] {
    auto result = client_.Get("/ManagerAPIWeb/nfe/modo?getconfig", httplib::Headers{{"Cookie", kCookie}});
    return result ? result->body : std::string();
  };
  const auto emAmbiente = [](long long numero, const char* ambiente) {
    return ComCampo(test::NFeTx2(PartesTx2{.numero = numero}), "TPAMB_B24", ambiente);
  };
  // In homologation, as its status says unless told otherwise.
  EXPECT_EQ(getconfig(), "ModoOperacao=Normal\r\nAmbiente=2\r\n");
  ASSERT_EQ(EnviaNFe(emAmbiente(81, "2")), "OK");
  EXPECT_NE(service_.Resposta(PartesTx2{.numero = 81}.Chave()).xml.find("<infProt><tpAmb>2</tpAmb>"), std::string::npos);
  // An account working in production answers so, and refuses the homologation's notes.
  service_.SetStatus("AMBIENTE=Produção|\r\nMODOATUAL=Normal|\r\nSCAN=    Inativo|\r\nNORMAL=    Serviço em Operação|\r\n");
  EXPECT_EQ(getconfig(), "ModoOperacao=Normal\r\nAmbiente=1\r\n");
  ASSERT_EQ(EnviaNFe(emAmbiente(82, "1")), "OK");
  const DocumentAnswer producao = service_.Resposta(PartesTx2{.numero = 82}.Chave());
  ASSERT_EQ(producao.situacao, "AUTORIZADA") << producao.xmotivo;
  EXPECT_NE(producao.xml.find("<infProt><tpAmb>1</tpAmb>"), std::string::npos) << producao.xml;
  ASSERT_EQ(EnviaNFe(emAmbiente(83, "2")), "OK");
  EXPECT_EQ(service_.Resposta(PartesTx2{.numero = 83}.Chave()).cstat, "252");
}

TEST_F(DocumentServiceAutoridadeTest, TransportDocumentsAreAuthorisedWholeAndRefusedWhenTheirLayoutLacksAnElement) {
  const PartesTx2 cte{.cnpj = "12345678000195", .modelo = "57", .numero = 7, .codigo = 17};
  const PartesTx2 mdfe{.modelo = "58", .numero = 8, .codigo = 18};
  ASSERT_EQ(Envia("cte", "Formato=tx2\r\n" + test::CTeTx2(cte)), "OK");
  const DocumentAnswer autorizado = service_.Resposta(cte.Chave());
  ASSERT_EQ(autorizado.situacao, "AUTORIZADA") << autorizado.xmotivo;
  EXPECT_EQ(Guardado(cte.Chave() + "-procCTe.xml"), autorizado.xml);
  EXPECT_EQ(test::AssinaturaConferida(autorizado.xml), "");
  for (const char* parte : {"<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe", "<cMunIni>3550308</cMunIni>",
                            "<infQ><cUnid>01</cUnid>", "<infNFe><chave>", "<infModal versaoModal=\"4.00\"><rodo>",
                            "<qrCodCTe>", "<protCTe versao=\"4.00\"><infProt>"})
    EXPECT_NE(autorizado.xml.find(parte), std::string::npos) << parte << "\n" << autorizado.xml;

  ASSERT_EQ(Envia("mdfe", "Formato=tx2\r\n" + test::MDFeTx2(mdfe, "5")),
            "5|" + mdfe.Chave() + "|100|Autorizado o uso do MDF-e\r\n");
  const DocumentAnswer manifesto = service_.Resposta(mdfe.Chave());
  EXPECT_EQ(test::AssinaturaConferida(manifesto.xml), "");
  for (const char* parte : {"<mdfeProc xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"><MDFe",
                            "<condutor><xNome>JOAO MOTORISTA</xNome><CPF>12345678909</CPF></condutor>",
                            "<infMunDescarga><cMunDescarga>4106902</cMunDescarga>", "<qrCodMDFe>", "<protMDFe"})
    EXPECT_NE(manifesto.xml.find(parte), std::string::npos) << parte << "\n" << manifesto.xml;

  // What the service stored reads back by its layout; the same document lacking, misplacing or
  // adding an element does not.
  EXPECT_EQ(test::ConfereLeiauteCompacto(autorizado.xml, ModeloCTe()), "");
  EXPECT_EQ(test::ConfereLeiauteCompacto(manifesto.xml, ModeloMDFe()), "");
  const auto trocado = [](std::string xml, const std::string& de, const std::string& para) {
    const size_t onde = xml.find(de);
    return onde == std::string::npos ? std::string("(sem " + de + ")") : xml.replace(onde, de.size(), para);
  };
  const std::string condutor = "<condutor><xNome>JOAO MOTORISTA</xNome><CPF>12345678909</CPF></condutor>";
  const struct {
    const char* caso;
    std::string xml;
    const ElementoModelo& modelo;
    std::string falta;
  } lidos[] = {
      {"a manifest without its driver", trocado(manifesto.xml, condutor, ""), ModeloMDFe(),
       "Element 'veicTracao': Missing child element(s). Expected is ( condutor )."},
      {"a bill without the town where the service starts", trocado(autorizado.xml, "<cMunIni>3550308</cMunIni>", ""),
       ModeloCTe(), "Element 'ide': Missing child element(s). Expected is ( cMunIni )."},
      {"a bill whose town of start follows its name",
       trocado(autorizado.xml, "<cMunIni>3550308</cMunIni><xMunIni>SAO PAULO</xMunIni>",
               "<xMunIni>SAO PAULO</xMunIni><cMunIni>3550308</cMunIni>"),
       ModeloCTe(), "Element 'cMunIni': This element is not expected."},
      {"a manifest with an element its layout does not have",
       trocado(manifesto.xml, condutor, condutor + "<motorista>X</motorista>"), ModeloMDFe(),
       "Element 'motorista': This element is not expected."},
      {"a bill with a town code of six digits",
       trocado(autorizado.xml, "<cMunIni>3550308</cMunIni>", "<cMunIni>355030</cMunIni>"), ModeloCTe(),
       "Element 'cMunIni': [facet 'pattern'] The value '355030' is not accepted by the pattern '[0-9]{7}'."},
  };
  for (const auto& lido : lidos) {
    SCOPED_TRACE(lido.caso);
    EXPECT_EQ(test::ConfereLeiauteCompacto(lido.xml, lido.modelo), lido.falta);
  }

  const struct {
    const char* caso;
    std::string kind;
    PartesTx2 partes;
    std::string tx2;
    std::string xmotivo;
  } recusas[] = {
      {"a CT-e without the town where the service starts", "cte", PartesTx2{.modelo = "57", .numero = 9},
       SemCampo(test::CTeTx2(PartesTx2{.modelo = "57", .numero = 9}), "CMUNINI_27"),
       "Rejeição: Falha no Schema XML do CT-e: Element 'ide': Missing child element(s). Expected is ( cMunIni )."},
      {"an MDF-e without a driver", "mdfe", PartesTx2{.modelo = "58", .numero = 10},
       SemCampo(SemCampo(test::MDFeTx2(PartesTx2{.modelo = "58", .numero = 10}), "XNOME_RODO_13"), "CPF_RODO_14"),
       "Rejeição: Falha no Schema XML do MDF-e: Element 'veicTracao': Missing child element(s). Expected is ( condutor )."},
      {"an MDF-e whose vehicle owner has a state without its registration", "mdfe", PartesTx2{.modelo = "58", .numero = 11},
       test::MDFeTx2(PartesTx2{.modelo = "58", .numero = 11}),
       "Rejeição: Falha no Schema XML do MDF-e: Element 'prop': Missing child element(s). Expected is ( IE )."},
      {"an MDF-e of another layout version of its modal", "mdfe", PartesTx2{.modelo = "58", .numero = 12},
       ComCampo(test::MDFeTx2(PartesTx2{.modelo = "58", .numero = 12}), "VERSAOMODAL_42", "Korva 1.0"),
       "Rejeição: Falha no Schema XML do MDF-e: Element 'infModal', attribute 'versaoModal': [facet 'pattern'] The value "
       "'Korva 1.0' is not accepted by the pattern '3\\.00'."},
  };
  for (const auto& caso : recusas) {
    SCOPED_TRACE(caso.caso);
    std::string tx2 = caso.tx2;
    if (std::string(caso.caso).find("owner") != std::string::npos)
      tx2.insert(tx2.find("TPROD_RODO_34"), "CPF_RODO_28=12345678909\r\nRNTRC_RODO_11=12345678\r\nXNOME_RODO_30=DONO\r\n"
                                            "UF_RODO_32=SP\r\nTPPROP_33=2\r\n");
    Envia(caso.kind, "Formato=tx2\r\n" + tx2);
    const DocumentAnswer resposta = service_.Resposta(caso.partes.Chave());
    EXPECT_EQ(resposta.situacao, "REJEITADA");
    EXPECT_EQ(resposta.cstat, "225");
    EXPECT_EQ(resposta.xmotivo, caso.xmotivo);
    EXPECT_EQ(resposta.xml, "");
  }
}

}  // namespace
}  // namespace korva::services
