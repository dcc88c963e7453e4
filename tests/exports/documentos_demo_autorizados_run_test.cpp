// Every kind of document the demo company sends, played as its clerks play them through the
// shipped libfaturel.so with korva-host run, on either engine, against the document service's
// stand-in: the invoiced load list's NF-e, a manual note and a complement of one of those notes,
// the shop's two coupons as NFC-e (one to a consumer not identified), the trip's CT-e and the
// load list's MDF-e. Each is authorised, and what the service stored, the modules kept, the manager
// exported and the service e-mailed of it is the whole signed proc document, valid by its layout: an NF-e or NFC-e against the official
// schema by libxml2, a CT-e or MDF-e read back against its layout's groups and elements.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "services/edoc/document_service.h"
#include "services/edoc/esquemas_xml.h"
#include "services/edoc/leiautes_compactos.h"
#include "support/assinatura_conferida.h"
#include "support/demo_database.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/leiaute_compacto_conferido.h"
#include "support/postgres_database.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

std::string LeArquivo(const std::filesystem::path& caminho) {
  std::ifstream arquivo(caminho, std::ios::binary);
  std::stringstream texto;
  texto << arquivo.rdbuf();
  return texto.str();
}

// The first fault of a proc document by its kind's layout; "" when it has none.
std::string FaltaNoLeiaute(const std::string& kind, const std::string& xml) {
  if (kind == "cte") return test::ConfereLeiauteCompacto(xml, services::ModeloCTe());
  if (kind == "mdfe") return test::ConfereLeiauteCompacto(xml, services::ModeloMDFe());
  return test::ValidaContraEsquema(xml, (std::filesystem::path(services::PastaEsquemasNFe()) / "procNFe_v4.00.xsd").string());
}

// Where the modules keep each kind's authorised XML, by its key, and the file the service keeps.
const struct {
  const char* kind;
  const char* guardado;
  const char* sufixo;
} kOndeSeGuarda[] = {
    {"nfe", "SELECT arquivo_nfe FROM korva_nfe.nota_fiscal WHERE chave_acesso = '", "-procNFe.xml"},
    {"nfce", "SELECT xml_sefaz FROM korva_pdv.cupom WHERE chave_acesso = '", "-procNFe.xml"},
    {"cte", "SELECT arquivo_cte FROM korva_fis.cte WHERE chave_acesso = '", "-procCTe.xml"},
    {"mdfe", "SELECT arquivo_mdfe FROM korva_fis.mdfe WHERE chave_acesso = '", "-procMDFe.xml"},
};

class DocumentosDemoAutorizadosRunTest : public testing::TestWithParam<test::HostEngine> {
 protected:
  void SetUp() override {
    if (GetParam() == test::HostEngine::PostgreSQL && !test::PostgresServer())
      GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
    db_.emplace(true, GetParam());
    service_.emplace("|", 0, (dir_.Path() / "edoc").string());
    const std::string porta = std::to_string(service_->Port());
    db_->Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + porta);
    db_->Sql("UPDATE korva_pdv.parametros SET edoc_porta = '" + porta + "'");
    db_->Sql("UPDATE korva_ven.romaneio SET data = TRUNC(SYSDATE) + 0.4 + sequencial_romaneio / 100");
  }

  void Joga(const std::string& entrada, const std::string& roteiro, const std::vector<std::string>& argumentos = {}) {
    const test::ProcessResult run = db_->Run(test::FaturelLibrary(), entrada, roteiro, argumentos);
    ASSERT_EQ(run.exitCode, 0) << entrada << "\n" << run.output;
    // The service's password reaches no transcript.
    EXPECT_EQ(run.output.find("senha=demonstracao"), std::string::npos);
  }

  // The keys the service received, by kind, in the order they came.
  std::map<std::string, std::vector<std::string>> Recebidas() const {
    std::map<std::string, std::vector<std::string>> chaves;
    for (const services::Lote& lote : service_->Lotes())
      for (const std::string& chave : lote.chaves) chaves[lote.kind].push_back(chave);
    return chaves;
  }

  test::TempDir dir_;
  std::optional<test::HostDatabase> db_;
  std::optional<services::DocumentService> service_;
};

// The invoicing clerk invoices the first ready load list and, on the manager, sends its notes,
// exports their XML into `exportados` and has the service e-mail them to the customers, then sends
// the trip's CT-e from the "Viagem" page and has it e-mailed; on the invoicing screen's MDF-e tab
// the load list's manifest is built and sent.
std::string FaturamentoCTeEMDFe(const std::string& exportados) {
  return test::FaturaPrimeiroRomaneioNoGerenciador() +
         "click btnEnvia\n"
         "expect RichProgresso ~ Autorizado o uso da NF-e\n"
         "click btnExporta\n"
         "message Yes Deseja realmente Exportar o XML?\n"
         "folder " + exportados + "\n"
         "expect RichProgresso ~ Xml gerado com Sucesso no caminho: " + exportados + "\n"
         "click btnReenvia\n"
         "message Yes Deseja reenviar o email da nota Fiscal eletrônica?\n"
         "expect RichProgresso ~ ! Nota: \n"
         "page PageControl1 = Viagem\n"
         "expect cxGridDBTViagem = 1\n"
         "grid cxGridDBTViagem mark 1\n"
         "click btnEnvia\n"
         "expect RichProgresso ~ Autorizado o uso do CT-e\n"
         "click btnReenvia\n"
         "message Yes Deseja reenviar o email da CTe?\n"
         "expect RichProgresso ~ ! CTe: \n"
         "close\n"
         "form TF_Faturamento\n" +
         test::EnviaMDFeDoPrimeiroRomaneio() +
         "expect RichProgresso ~ Autorizado o uso do MDF-e\n"
         "close\n"
         "form TF_Faturamento\n"
         "close\n";
}

// On the manual-invoice screen: a price complement of 100,00 on the alcatra of Mercado Bom Preço's
// note 1 (the complements' category 5, the complemented note found by its number), typed by its
// value with the item's IPI situation, closed with its receivable, then sent from the list of
// issued notes.
constexpr const char* kComplemento =
    "form TF_Nota_Avulsa\n"
    "click B_Novo\n"
    "form TF_Nota_Avulsa_Detalhe\n"
    "type DBEdit1 = 11\n"
    "expect DBEditRazaoSocial = Mercado Bom Preço Ltda\n"
    "type DBEdit17 = 5\n"
    "expect DBEditEspecieRef = NFe\n"
    "expect DBEditSerieRef = 1\n"
    "type DBEdtNotaRef = 1\n"
    "type DBEdit16 = 28\n"
    "type DBEdit20 = 1\n"
    "page PageControl1 = Itens\n"
    "click b_add_item\n"
    "form TF_Nota_Avulsa_Detalhe_Item\n"
    "type DBEdit9 = 1002\n"
    "type DBEdit16 = 100,00\n"
    "page pcImpostosComplemento = IPI\n"
    "type DBEdit48 = 53\n"
    "click B_Grava\n"
    "form TF_Nota_Avulsa_Detalhe\n"
    "expect DBGrid1 = 1\n"
    "expect DBEditValorTotal = 100,00\n"
    "click b_conferir_nota\n"
    "message Yes Não existe título gerado para esta nota! Deseja gerar um título neste momento?\n"
    "form TF_Nota_Avulsa\n"
    "check CkbEmitidas on\n"
    "click B_Localiza\n"
    // The newest note first: the complement, in typing.
    "grid DBGrid1 row 1\n"
    "click b_eDoc\n"
    "form TF_eDoc\n"
    "expect DBTextSituacao = Digitação\n"
    "click btnEnvia\n"
    "expect RichProgresso ~ Autorizado o uso da NF-e\n"
    "close\n"
    "form TF_Nota_Avulsa\n"
    "close\n";

TEST_P(DocumentosDemoAutorizadosRunTest, EachKindIsAuthorisedAndWhatIsKeptOfItIsTheWholeSignedDocumentValidByItsLayout) {
  const std::filesystem::path exportados = dir_.Path() / "xml";
  std::filesystem::create_directories(exportados);
  Joga("executa_faturamento", FaturamentoCTeEMDFe(exportados.string()));
  Joga("ex_nota_avulsa", test::Roteiro("jornada2/nota_avulsa.txt"));
  Joga("ex_nota_avulsa", test::Roteiro("jornada2/envio.txt"));
  Joga("ex_nota_avulsa", kComplemento);
  for (const char* cupom : {"1001", "1002"})
    Joga("ex_gerenciador_edoc_pdv", "", {"--operacao", "EnviarNFCe", "--arg", std::string("cupom=") + cupom});

  // Three invoiced notes, the manual note and the complement; two coupons; a CT-e; an MDF-e.
  const std::map<std::string, std::vector<std::string>> recebidas = Recebidas();
  const std::map<std::string, size_t> quantas = {{"nfe", 5}, {"nfce", 2}, {"cte", 1}, {"mdfe", 1}};
  for (const auto& [kind, quantidade] : quantas) {
    ASSERT_EQ(recebidas.count(kind) ? recebidas.at(kind).size() : 0u, quantidade) << kind;
  }
  std::map<std::string, std::string> autorizados;
  for (const auto& onde : kOndeSeGuarda) {
    for (const std::string& chave : recebidas.at(onde.kind)) {
      SCOPED_TRACE(std::string(onde.kind) + " " + chave);
      const services::DocumentAnswer resposta = service_->Resposta(chave);
      ASSERT_EQ(resposta.situacao, "AUTORIZADA") << resposta.cstat << " " << resposta.xmotivo;
      const std::string guardado = LeArquivo(dir_.Path() / "edoc" / (chave + onde.sufixo));
      EXPECT_EQ(guardado, resposta.xml);
      EXPECT_EQ(db_->Valor(onde.guardado + chave + "'"), guardado);
      EXPECT_EQ(FaltaNoLeiaute(onde.kind, guardado), "") << guardado;
      EXPECT_EQ(test::AssinaturaConferida(guardado), "");
      EXPECT_NE(guardado.find("<cStat>100</cStat>"), std::string::npos);
      autorizados[chave] = guardado;
    }
  }
  // What the manager exported of the invoiced notes, and what the service e-mailed of them and of
  // the CT-e, is what the service authorised, with the printout beside it.
  for (size_t i = 0; i < 3; ++i) {
    const std::string& chave = recebidas.at("nfe")[i];
    EXPECT_EQ(LeArquivo(exportados / (chave + ".xml")), autorizados[chave]) << chave;
  }
  const std::vector<services::EmailEnviado> emails = service_->Emails();
  ASSERT_EQ(emails.size(), 4u);  // each invoiced note's customer, and the CT-e's taker
  for (const services::EmailEnviado& email : emails) {
    SCOPED_TRACE(email.destinatario);
    ASSERT_EQ(autorizados.count(email.chave), 1u);
    EXPECT_EQ(email.xml, autorizados[email.chave]);
    EXPECT_EQ(email.pdf.rfind("%PDF", 0), 0u);
  }
  EXPECT_EQ(emails.back().chave, recebidas.at("cte")[0]);
  // The complement refers to the note it complements; the cash coupon has no recipient, the card
  // coupon its identified consumer.
  const std::string& complemento = autorizados[recebidas.at("nfe")[4]];
  EXPECT_NE(complemento.find("<finNFe>2</finNFe>"), std::string::npos);
  EXPECT_NE(complemento.find("<NFref><refNFe>" + recebidas.at("nfe")[0] + "</refNFe></NFref>"), std::string::npos);
  EXPECT_EQ(autorizados[recebidas.at("nfce")[0]].find("<dest>"), std::string::npos);
  EXPECT_NE(autorizados[recebidas.at("nfce")[1]].find("<dest>"), std::string::npos);
  // A coupon goes with its key's "NFCE" prefix, and is authorised under the NF-e's.
  for (const services::Lote& lote : service_->Lotes()) {
    if (lote.kind != "nfce") continue;
    for (const services::LoteDocumento& cupom : lote.documentos) {
      EXPECT_EQ(cupom.Campo("ID_A03"), "NFCE" + cupom.chave);
      EXPECT_NE(autorizados[cupom.chave].find(" Id=\"NFe" + cupom.chave + "\""), std::string::npos);
    }
  }
}

// A slaughterhouse that distributes a butcher's load list by count: the ten pieces of picanha of
// Bom Preço's order distributed to Maria da Silva; the load list invoiced and its notes sent from
// the manager, the butcher note among them.
TEST_P(DocumentosDemoAutorizadosRunTest, TheButcherNoteOfADistributedLoadListIsSentWithItsNotesAndAuthorised) {
  db_->Sql("UPDATE korva_fis.empresa SET ramo_atividade = 'FRIG' WHERE codigo_empresa = 1");
  db_->Sql("UPDATE korva_ven.parametros SET distribuicao_marchant = 'A' WHERE codigo_empresa = 1");
  db_->Sql("UPDATE korva_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = 1");
  db_->Sql("INSERT INTO korva_ven.distribuicao_marchant (id_distribuicao_marchant, sequencial_pedido, codigo_cliente) "
           "SELECT 1, MIN(sequencial_pedido), 13 FROM korva_ven.pedido WHERE codigo_cliente = 11");
  db_->Sql("INSERT INTO korva_ven.distribuicao_marchant_item (id_distribuicao_marchant_item, id_distribuicao_marchant, "
           "sequencial_produto, quantidade, valor_unitario) VALUES (1, 1, 1, 10, 69.9)");
  Joga("executa_faturamento", test::FaturaPrimeiroRomaneioNoGerenciador() + test::EnviaNotasDoGerenciador() + "close\n");

  const std::vector<std::string> chaves = Recebidas()["nfe"];
  ASSERT_EQ(chaves.size(), 4u);  // the load list's three notes and the butcher note
  for (const std::string& chave : chaves) {
    SCOPED_TRACE(chave);
    const services::DocumentAnswer resposta = service_->Resposta(chave);
    ASSERT_EQ(resposta.situacao, "AUTORIZADA") << resposta.cstat << " " << resposta.xmotivo;
    EXPECT_EQ(FaltaNoLeiaute("nfe", resposta.xml), "");
  }
  // The butcher note: Maria da Silva's ten pieces at 69,90, owed in one duplicata.
  const std::string nota = db_->Valor(
      "SELECT n.chave_acesso || ' ' || n.dest_cnpj_cpf || ' ' || TO_CHAR(n.valor_total, 'FM9990.00') "
      "FROM korva_nfe.nota_fiscal n, korva_mat.nota_saida ns WHERE ns.id_nota_fiscal = n.id_nota_fiscal "
      "AND ns.sequencial_romaneio = 1 AND ns.codigo_cliente = 13 AND ns.sequencial_pedido = "
      "(SELECT MIN(sequencial_pedido) FROM korva_ven.pedido WHERE codigo_cliente = 11)");
  const std::string chave = nota.substr(0, 44);
  ASSERT_EQ(nota, chave + " 12345678909 699.00");
  const std::string xml = service_->Resposta(chave).xml;
  for (const char* parte : {"<vProd>699.00</vProd>", "<vNF>699.00</vNF>", "<tPag>14</tPag><vPag>699.00</vPag>",
                            "<dup><nDup>001</nDup>"})
    EXPECT_NE(xml.find(parte), std::string::npos) << parte << "\n" << xml;
}

// On the invoicing screen's MDF-e tab, the first load list's manifest (in typing or processing)
// opened on the manager, where `passos` are played.
std::string NoManifestoDoPrimeiroRomaneio(const std::string& passos) {
  return "form TF_Faturamento\n"
         "page pgcPrincipal = MDFe\n"
         "check cbMDFeAbertos on\n"
         "grid grdMDFeDBTableView1 mark 1\n"
         "click b_eDocMDFe\n"
         "form TF_eDoc\n"
         "expect cxGridDBTVMDFe = 1\n" +
         passos +
         "close\n"
         "form TF_Faturamento\n"
         "close\n";
}

// What the authority refuses of the demo's documents reaches the clerk in the manager's log in the
// service's words, with its code, and nothing is authorised: a note goes back to typing, a manifest
// stays in processing until the clerk resolves it; resolved, the document is in typing and the
// service has let it go, to be sent again once its data is mended.
TEST_P(DocumentosDemoAutorizadosRunTest, ADocumentTheAuthorityRefusesIsToldToTheClerkAndLeftInTyping) {
  // The first load list's trip without its driver: its notes are authorised, its manifest refused.
  const std::string motorista =
      db_->Valor("SELECT codigo_motorista FROM korva_ven.romaneio WHERE sequencial_romaneio = 1");
  db_->Sql("UPDATE korva_ven.romaneio SET codigo_motorista = NULL, nome_motorista = NULL WHERE sequencial_romaneio = 1");
  const std::string manifesto =
      "SELECT chave_acesso || ' ' || situacao_mdfe || ' ' || NVL(numero_protocolo, '-') || ' ' || "
      "NVL(SUBSTR(arquivo_mdfe, 1, 1), '-') FROM korva_fis.mdfe WHERE sequencial_romaneio = 1";
  Joga("executa_faturamento",
       test::FaturaPrimeiroRomaneioNoGerenciador() + test::EnviaNotasDoGerenciador() +
           test::EnviaMDFeDoPrimeiroRomaneio() +
           "expect RichProgresso ~ MDFe: 1 : Resultado: 225  Rejeição: Falha no Schema XML do MDF-e: Element "
           "'veicTracao': Missing child element(s). Expected is ( condutor ).\n"
           "close\n"
           "form TF_Faturamento\n"
           "close\n");
  const std::string recusado = db_->Valor(manifesto);
  const std::string chaveManifesto = recusado.substr(0, 44);
  EXPECT_EQ(recusado, chaveManifesto + " P - -");
  EXPECT_TRUE(service_->Descartadas().empty());
  // The clerk resolves it with the service.
  Joga("executa_faturamento", NoManifestoDoPrimeiroRomaneio("click btnResolve\n"
                                                            "expect RichProgresso ~ MDFe: 1 : Resultado: 225  "
                                                            "Rejeição: Falha no Schema XML do MDF-e\n"));
  // Frigo Sul's state registration with a wrong check digit: its note of the second load list is
  // refused, Bom Preço's authorised.
  db_->Sql("UPDATE korva_fin.cliente SET inscricao_estadual = '9012345664' WHERE codigo_cliente = 12");
  Joga("executa_faturamento",
       test::FaturaRomaneioNoGerenciador(2) +
           "click btnEnvia\n"
           "expect RichProgresso ~ Código 210  Rejeição: IE do destinatário inválida\n"
           "close\n"
           "form TF_Faturamento\n"
           "close\n");

  const std::map<std::string, std::vector<std::string>> recebidas = Recebidas();
  const std::vector<std::string> descartadas = service_->Descartadas();
  const struct {
    const char* caso;
    const char* kind;
    std::string situacao;
  } casos[] = {{"the manifest", "mdfe", manifesto},
               {"the note to Frigo Sul", "nfe",
                "SELECT n.chave_acesso || ' ' || n.situacao || ' ' || NVL(n.numero_protocolo, '-') || ' ' || "
                "NVL(SUBSTR(n.arquivo_nfe, 1, 1), '-') "
                "FROM korva_nfe.nota_fiscal n, korva_mat.nota_saida ns WHERE ns.id_nota_fiscal = n.id_nota_fiscal "
                "AND ns.sequencial_romaneio = 2 AND ns.codigo_cliente = 12"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    const std::string linha = db_->Valor(caso.situacao);
    const std::string chave = linha.substr(0, 44);
    EXPECT_EQ(linha, chave + " D - -");
    ASSERT_EQ(recebidas.count(caso.kind), 1u);
    const std::vector<std::string>& chaves = recebidas.at(caso.kind);
    EXPECT_NE(std::find(chaves.begin(), chaves.end(), chave), chaves.end());
    EXPECT_NE(std::find(descartadas.begin(), descartadas.end(), chave), descartadas.end());
    EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "edoc" / (chave + "-procNFe.xml")));
    EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "edoc" / (chave + "-procMDFe.xml")));
  }
  // Every other note of the two load lists is authorised.
  EXPECT_EQ(db_->Valor("SELECT COUNT(*) FROM korva_nfe.nota_fiscal n, korva_mat.nota_saida ns "
                       "WHERE ns.id_nota_fiscal = n.id_nota_fiscal AND ns.sequencial_romaneio IN (1, 2) "
                       "AND n.situacao = 'A'"),
            "4");

  // The trip's driver given back to the load list and named on its manifest (the ERP's manifest
  // screen adds drivers; the manager only reads them): the same manifest is sent again and
  // authorised, whole by its layout.
  db_->Sql("UPDATE korva_ven.romaneio SET codigo_motorista = " + motorista + " WHERE sequencial_romaneio = 1");
  db_->Sql("INSERT INTO korva_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf) "
           "SELECT korva_fis.sq_mdfe_motorista.NEXTVAL, m.id_mdfe, SUBSTR(en.razao_social, 1, 60), "
           "korva.so_numero(en.cpf_cnpj) FROM korva_fis.mdfe m, korva_rh.funcionario f, korva_ven.entidade en "
           "WHERE m.sequencial_romaneio = 1 AND f.id_funcionario = " + motorista + " AND en.id_entidade = f.id_entidade");
  Joga("executa_faturamento",
       NoManifestoDoPrimeiroRomaneio("click btnEnvia\n"
                                     "expect RichProgresso ~ MDFe: 1 : Resultado: 100  Autorizado o uso do MDF-e\n"));
  const std::string autorizado = db_->Valor(manifesto);
  EXPECT_EQ(autorizado.substr(0, 47), chaveManifesto + " A ");
  const services::DocumentAnswer resposta = service_->Resposta(chaveManifesto);
  ASSERT_EQ(resposta.situacao, "AUTORIZADA") << resposta.cstat << " " << resposta.xmotivo;
  EXPECT_EQ(db_->Valor("SELECT numero_protocolo FROM korva_fis.mdfe WHERE sequencial_romaneio = 1"), resposta.protocolo);
  EXPECT_EQ(db_->Valor("SELECT arquivo_mdfe FROM korva_fis.mdfe WHERE sequencial_romaneio = 1"), resposta.xml);
  EXPECT_EQ(FaltaNoLeiaute("mdfe", resposta.xml), "") << resposta.xml;
}

INSTANTIATE_TEST_SUITE_P(Motores, DocumentosDemoAutorizadosRunTest,
                         testing::Values(test::HostEngine::SQLite, test::HostEngine::PostgreSQL),
                         test::HostEngineName);

// The demo database as korva-host init makes it, with the document service's folder beside it.
class DocumentosDemoAnterioresTest : public testing::TestWithParam<test::HostEngine> {
 protected:
  void SetUp() override {
    if (GetParam() == test::HostEngine::PostgreSQL) {
      if (!test::PostgresServer()) GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
      servidor_.emplace(/*withDialect=*/false);
      banco_ = servidor_->Address();
    } else {
      banco_ = (dir_.Path() / "korva.db").string();
    }
    test::CreateDemoDatabase(banco_, pasta_.string());
  }

  std::vector<std::string> Valores(const std::string& sql) const { return test::HostSqlValues(banco_, sql); }

  test::TempDir dir_;
  const std::filesystem::path pasta_ = dir_.Path() / "edoc";
  std::optional<test::PostgresDatabase> servidor_;
  std::string banco_;
};

// Every document the demo holds as authorised before its day (those with a protocol) keeps the
// whole signed proc document the service authorised under that protocol, valid by its layout, and
// the service started on its folder holds it as it holds what it authorised: it consults it by
// its key and hands out its XML to the manager's export and e-mail.
TEST_P(DocumentosDemoAnterioresTest, EveryDocumentWithAProtocolIsKeptWholeByTheModulesAndTheService) {
  const std::map<std::string, std::string> protocolados = {
      {"nfe", "SELECT chave_acesso || ' ' || numero_protocolo FROM korva_nfe.nota_fiscal "},
      {"nfce", "SELECT chave_acesso || ' ' || numero_protocolo FROM korva_pdv.cupom "},
      {"cte", "SELECT chave_acesso || ' ' || numero_protocolo FROM korva_fis.cte "},
      {"mdfe", "SELECT chave_acesso || ' ' || numero_protocolo FROM korva_fis.mdfe "}};
  services::DocumentService servico("|", 0, pasta_.string());
  httplib::Client cliente("127.0.0.1", servico.Port());
  const httplib::Headers cookie = {
      {"Cookie", "ManagerAPIWeb=cnpj=11222333000181&grupo=KorvaDemo&usuario=faturista&senha=demonstracao;"}};
  std::map<std::string, size_t> quantos;
  for (const auto& onde : kOndeSeGuarda) {
    for (const std::string& linha :
         Valores(protocolados.at(onde.kind) + "WHERE numero_protocolo IS NOT NULL ORDER BY 1")) {
      const std::string chave = linha.substr(0, 44), protocolo = linha.substr(45);
      SCOPED_TRACE(std::string(onde.kind) + " " + chave);
      ++quantos[onde.kind];
      const std::vector<std::string> guardados = Valores(onde.guardado + chave + "'");
      ASSERT_EQ(guardados.size(), 1u);
      const std::string& xml = guardados.front();
      EXPECT_EQ(FaltaNoLeiaute(onde.kind, xml), "") << xml;
      EXPECT_EQ(test::AssinaturaConferida(xml), "");
      EXPECT_NE(xml.find("<nProt>" + protocolo + "</nProt>"), std::string::npos) << xml;
      EXPECT_EQ(LeArquivo(pasta_ / (chave + onde.sufixo)), xml);
      const services::DocumentAnswer resposta = servico.Resposta(chave);
      EXPECT_EQ(resposta.situacao, "AUTORIZADA");
      EXPECT_EQ(resposta.protocolo, protocolo);
      const auto exportado = cliente.Get("/ManagerAPIWeb/" + std::string(onde.kind) + "/xml?ChaveNota=" + chave, cookie);
      ASSERT_TRUE(exportado);
      EXPECT_EQ(exportado->body, xml);
    }
  }
  // The three branches' four notes (the agricultural branch's two, the export branch's lot note,
  // the returns branch's note) and the trip's CT-e.
  EXPECT_EQ(quantos, (std::map<std::string, size_t>{{"nfe", 4}, {"cte", 1}}));
}

// The service's folder goes only with the demo, once; anything else is refused with the usage
// before any database is made.
TEST(DocumentosDemoAnteriores, InitRefusesAServiceFolderWithoutTheDemoOrWithoutItsName) {
  test::TempDir dir;
  const std::string banco = (dir.Path() / "korva.db").string(), pasta = (dir.Path() / "edoc").string();
  const std::vector<std::vector<std::string>> recusados = {
      {"--edoc"}, {"--sem-demo", "--edoc", pasta}, {"--edoc", pasta, "--edoc", pasta}, {"--edoc", ""},
      {"--grande", "--sem-demo"}};
  for (const std::vector<std::string>& opcoes : recusados) {
    std::vector<std::string> comando{test::HostProgram(), "init", banco};
    comando.insert(comando.end(), opcoes.begin(), opcoes.end());
    const test::ProcessResult run = test::RunProcess(comando);
    SCOPED_TRACE(run.output);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("uso: korva-host init BANCO [--sem-demo | --grande] [--edoc PASTA]"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(banco));
    EXPECT_FALSE(std::filesystem::exists(pasta));
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, DocumentosDemoAnterioresTest,
                         testing::Values(test::HostEngine::SQLite, test::HostEngine::PostgreSQL),
                         test::HostEngineName);

}  // namespace
}  // namespace korva
