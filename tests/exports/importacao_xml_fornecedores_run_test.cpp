// Suppliers' documents as they come (41 items, Simples Nacional, ST, IPI, the IBS/CBS groups,
// three duplicatas, with and without protocol; a CT-e of a freight the company pays) imported
// through the shipped libfaturel.so with korva-host run from their files, on SQLite and
// PostgreSQL: each is booked once, with its payables once, however often its file is imported; a
// document the authority did not authorise, or one the XML store holds cancelled, is refused and
// nothing is written; a CT-e is booked by its taker and closes with its value.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "documentos_fornecedores.h"
#include "platform/base/text.h"
#include "support/child_process.h"
#include "importacao_xml_run_fixture.h"
#include "services/izor/xml_store_service.h"
#include "support/postgres_database.h"

namespace korva {
namespace {

test::NFeEntrada Base() {
  return {.versao = "4.00", .chave = "35240311222333000144550010000123471123456781",
          .emissao = "2024-03-05T09:30:00-03:00"};
}

test::HostEngine Motor(test::HostEngine pedido) {
  return pedido == test::HostEngine::PostgreSQL && test::PostgresServer() ? pedido : test::HostEngine::SQLite;
}

class ImportacaoXmlFornecedoresRunTest : public test::ImportacaoXmlRunFixture,
                                         public testing::WithParamInterface<test::HostEngine> {
 protected:
  ImportacaoXmlFornecedoresRunTest()
      : ImportacaoXmlRunFixture(Base(), "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo", Motor(GetParam())) {
    for (const char* sql : {
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
             "VALUES (2403, 'Compra com ST fora do estado', 'E', 'FE')",
             "INSERT INTO korva_mat.depara_natureza_operacao VALUES (102, 1, '6401', 2403)",
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, operacao) "
             "VALUES ('053', 2, 'E')",
             "INSERT INTO korva_mat.depara_situacao_tributaria_ipi VALUES (102, 1, '053', '053')",
             "INSERT INTO korva_mat.depara_st_pis_cofins VALUES (102, 1, '99', 50)",
             // The mappings given here keep keys the sequences will not hand out to what is learned.
             "UPDATE korva_mat.depara_natureza_operacao SET id_depara_natureza_operacao = "
             "id_depara_natureza_operacao + 1000",
             "UPDATE korva_mat.depara_situacao_tributaria SET id_depara_st = id_depara_st + 1000",
             "UPDATE korva_mat.depara_situacao_tributaria_ipi SET id_depara_st_ipi = id_depara_st_ipi + 1000",
             "UPDATE korva_mat.depara_st_pis_cofins SET id_depara_st_pis_cofins = id_depara_st_pis_cofins + 1000",
         })
      db_.Sql(sql);
    int id = 102;
    for (const char* cst : {"010", "020", "060", "101", "102", "500", "900"})
      db_.Sql("INSERT INTO korva_mat.depara_situacao_tributaria VALUES (" + std::to_string(id++) + ", 1, '" + cst +
              "', 0)");
    // The supplier's condiments are the company's materials 2001 to 2041, in kilos, which earlier
    // imports of the supplier taught.
    std::string materiais, estoques, conversoes, aprendidos;
    for (int i = 1; i <= 41; ++i) {
      const std::string material = std::to_string(2000 + i);
      char codigo[16];
      std::snprintf(codigo, sizeof codigo, "P-%03d", i);
      const std::string uniao = i == 1 ? " " : " UNION ALL ";
      materiais += uniao + "SELECT " + material + ", 'Condimento " + codigo + "', 'KG', 3 FROM DUAL";
      estoques += uniao + "SELECT 3, " + material + " FROM DUAL";
      conversoes += uniao + "SELECT " + material + ", 'KG', 1 FROM DUAL";
      aprendidos += uniao + "SELECT " + std::to_string(100 + i) + ", 500, '" + codigo + "', " + material + " FROM DUAL";
    }
    db_.Sql("INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_almoxarifado)" +
            materiais);
    db_.Sql("INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material)" + estoques);
    db_.Sql("INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao)" +
            conversoes);
    db_.Sql("INSERT INTO korva_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, "
            "codigo_material_fornecedor, codigo_material)" + aprendidos);
  }
  void SetUp() override {
    if (GetParam() == test::HostEngine::PostgreSQL && !test::PostgresServer())
      GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
  }

  // Writes the document into the file the import opens.
  void Arquivo(const std::string& xml) { std::ofstream(xml_, std::ios::binary) << xml; }
  // Opens the file in the import screen and lets it import: today's entry, category 1.
  test::ProcessResult ImportaEFecha(const std::string& numero) {
    return Importa("click B_Grava\n"
                   "message-containing OK Documento " + numero + " - \n"
                   "form TF_Nota_Entrada_Detalhe_Novo\n"
                   "close\n");
  }
  // Chooses the file and expects the error that refuses it, before any screen of it opens.
  test::ProcessResult Recusado(const std::string& erro) {
    return db_.Run(test::FaturelLibrary(), "ex_importacao_xml_entrada", "open " + xml_ + "\nerror " + erro + "\n");
  }
  std::string Contagens(const std::string& chave) {
    return Valores("SELECT (SELECT COUNT(*) FROM korva_mat.nota_entrada WHERE chave_acesso_nfe = '" + chave +
                   "') || ':' || (SELECT COUNT(*) FROM korva_fin.titulo_pagar) || ':' || "
                   "(SELECT COUNT(*) FROM korva_mat.item_entrada)");
  }
};

TEST_P(ImportacaoXmlFornecedoresRunTest, EachSuppliersDocumentImportedTwiceIsBookedOnceWithItsPayablesOnce) {
  const struct {
    const char* caso;
    test::NFeFornecedor nfe;
  } casos[] = {
      {"41 items, ST, IPI, IBS/CBS, three duplicatas", {.numero = 8812}},
      {"Simples Nacional, 12 items, two duplicatas", {.numero = 8813, .simples = true, .itens = 12, .duplicatas = 2}},
      {"without protocol, 5 items, one duplicata", {.numero = 8814, .itens = 5, .duplicatas = 1, .cStat = ""}},
  };
  int titulos = 0, itens = 0;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    Arquivo(caso.nfe.Xml());
    const std::string chave = caso.nfe.Chave();
    auto run = ImportaEFecha(std::to_string(caso.nfe.numero));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    titulos += caso.nfe.duplicatas;
    itens += caso.nfe.itens;
    const std::string umaVez = "1:" + std::to_string(titulos) + ":" + std::to_string(itens) + "\n";
    ASSERT_EQ(Contagens(chave), umaVez);

    // The same file again: refused, naming the invoice that has the key, before its screen opens.
    run = Recusado("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Documento: " + std::to_string(caso.nfe.numero)), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Chave de Acesso: " + chave), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("form opened: TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), std::string::npos);
    EXPECT_EQ(Contagens(chave), umaVez);
  }
  // The payables of the first document add up to its total, once.
  EXPECT_EQ(Valores("SELECT COUNT(*) FROM korva_fin.titulo_pagar t, korva_mat.nota_entrada n WHERE "
                    "n.sequencial_nota_entrada = t.sequencial_nota_entrada AND n.nota_entrada = 8812 AND "
                    "(SELECT SUM(valor) FROM korva_fin.titulo_pagar x WHERE x.sequencial_nota_entrada = "
                    "n.sequencial_nota_entrada) = n.valor_total"),
            "3\n");
}

// The supplier's 41-item NF-e among the company's received documents, its XML downloaded: two
// purchasing clerks list it on the inbound-invoice browser's "Importação XML" page and generate its
// inbound invoice, each a korva-host run process; the first one's run is held once it has chosen
// the document, the second maps it and imports it with its payables; the first, going on, is told
// that the key is booked. One invoice, its payables once.
TEST_P(ImportacaoXmlFornecedoresRunTest, TheReceivedDocumentsDoorImportedTwiceBooksTheDocumentOnce) {
  const test::NFeFornecedor nfe{};
  const std::string chave = nfe.Chave();
  std::string xml = nfe.Xml();
  db_.Sql("INSERT INTO korva_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe, "
          "tipo_consulta, serie, nnf, dhemi, valor_total, cnpj_emitente, nome_emitente, cienciaoperacao_confirmada, "
          "xml_download, ignorar_importacao, data_hora_criacao) VALUES (1, 1, '" + chave + "', 'AUTORIZADA', 'NFE', "
          "'1', '8812', TRUNC(SYSDATE), 0, '11222333000144', 'Frigorifico Boa Vista Ltda', 'N', 'S', 0, SYSDATE)");
  db_.Sql("INSERT INTO korva_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml) VALUES (1, '" + chave + "', '" + xml +
          "')");
  const std::string lista = "form TF_Nota_Entrada_Novo\n"
                            "page pgPrincipal = Importação XML\n"
                            "expect view_ImportacaoXml = 1\n"
                            "grid view_ImportacaoXml mark 1\n"
                            "click b_importa_nota\n";
  const auto roteiro = [&](const std::string& nome, const std::string& passos) {
    const std::string arquivo = pasta_.File(nome);
    std::ofstream(arquivo) << lista + passos + "form TF_Nota_Entrada_Novo\nclose\n";
    return arquivo;
  };
  const auto clerk = [&](const std::string& arquivo, std::vector<std::string> extra) {
    std::vector<std::string> argv = {test::HostProgram(), "run", db_.Path(), test::FaturelLibrary(), "ex_nota_entrada",
                                     "--modal", "--script", arquivo, "--busy-timeout", "60000"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return std::make_unique<test::ChildProcess>(argv);
  };
  // Held as it reads the chosen document's XML.
  auto primeiro = clerk(roteiro("primeiro.txt", "expect redtResultado ~ Uma nota de entrada com esta chave de acesso "
                                                "já existe cadastrada no sistema\n"),
                        {"--stop-at-sql", "mde_xmlnfe\" WHERE"});
  ASSERT_TRUE(primeiro->WaitStopped()) << primeiro->Output();
  auto segundo = clerk(roteiro("segundo.txt", "form TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo\n"
                                              "type edt_Data = " + Hoje() + "\n"
                                              "type edt_CategoriaEntrada = 1\n"
                                              "key edt_CategoriaEntrada Tab\n"
                                              "click B_Grava\n"
                                              "message-containing OK Documento 8812 - \n"
                                              "form TF_Nota_Entrada_Detalhe_Novo\n"
                                              "close\n"
                                              "form TF_Nota_Entrada_Novo\n"
                                              "expect view_ImportacaoXml = 0\n"),
                       {});
  EXPECT_EQ(segundo->Wait(), 0) << segundo->Output();
  EXPECT_NE(segundo->Output().find("roteiro concluído"), std::string::npos) << segundo->Output();
  primeiro->Continue();
  EXPECT_EQ(primeiro->Wait(), 0) << primeiro->Output();
  EXPECT_NE(primeiro->Output().find("roteiro concluído"), std::string::npos) << primeiro->Output();
  EXPECT_EQ(primeiro->Output().find("form opened: TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), std::string::npos);
  EXPECT_EQ(Contagens(chave), "1:3:41\n");
}

// A document the authority denied, or whose protocol is no authorisation, is refused before its
// screen opens, naming the authority's status; nothing is written.
TEST_P(ImportacaoXmlFornecedoresRunTest, ADocumentTheAuthorityDidNotAuthoriseIsRefusedNamingWhy) {
  const struct {
    const char* cStat;
    const char* xMotivo;
    const char* dito;
  } casos[] = {
      {"302", "Uso Denegado: Irregularidade fiscal do destinatario",
       "a SEFAZ denegou o seu uso (cStat 302 - Uso Denegado: Irregularidade fiscal do destinatario)"},
      {"301", "Uso Denegado: Irregularidade fiscal do emitente", "a SEFAZ denegou o seu uso (cStat 301 - "},
      {"110", "Uso Denegado", "a SEFAZ denegou o seu uso (cStat 110 - Uso Denegado)"},
      {"539", "Rejeicao: Duplicidade de NF-e com diferenca na Chave de Acesso",
       "o seu protocolo não é uma autorização de uso (cStat 539 - "},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.cStat);
    const test::NFeFornecedor nfe{.numero = 8820, .itens = 3, .cStat = caso.cStat, .xMotivo = caso.xMotivo};
    Arquivo(nfe.Xml());
    auto run = Recusado(std::string("O documento não pode ser importado: ") + caso.dito);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Contagens(nfe.Chave()), "0:0:0\n");
  }
}

// The XML store of the notes addressed to the company holds the key cancelled: the save refuses it
// as the typed key is refused, and nothing is written; an authorised key is imported, with its 41
// items and three duplicatas, once however often its file is imported.
TEST_P(ImportacaoXmlFornecedoresRunTest, AKeyTheXmlStoreHoldsCancelledIsRefusedAtTheSave) {
  test::TempDir pasta;
  services::XmlStoreService repositorio(0, pasta.Path().string());
  setenv("KORVA_IZOR_HOST", repositorio.BaseUrl().c_str(), 1);
  db_.Sql("UPDATE korva_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = 1");
  db_.Sql("INSERT INTO korva_nfe.parametros (codigo_empresa, xml_grupo) VALUES (1, 'KorvaDemo')");
  const test::NFeFornecedor cancelada{.numero = 8830, .itens = 2};
  const test::NFeFornecedor autorizada{.numero = 8831};
  repositorio.SetNotas({{cancelada.Chave(), "CANCELADA"}, {autorizada.Chave(), "AUTORIZADA"}});

  Arquivo(cancelada.Xml());
  auto run = Importa("click B_Grava\n"
                     "error Não é permitido gravar essa Nota pois ela se encontra CANCELADA na SEFAZ! Por favor, "
                     "verifique!\n"
                     "close\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(repositorio.Parametro("customwhere"), " chave like '" + cancelada.Chave() + "'");
  EXPECT_EQ(Contagens(cancelada.Chave()), "0:0:0\n");

  Arquivo(autorizada.Xml());
  run = ImportaEFecha("8831");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Contagens(autorizada.Chave()), "1:3:41\n");
  run = Recusado("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Contagens(autorizada.Chave()), "1:3:41\n");

  // The store down: the key cannot be checked, and the save refuses it as the typed key's is.
  repositorio.Stop();
  const test::NFeFornecedor outra{.numero = 8832, .itens = 2};
  Arquivo(outra.Xml());
  run = Importa("click B_Grava\n"
                "error pois ela se encontra com a situação NÃO VERIFICADA, na SEFAZ! Por favor,verifique! O "
                "repositório de XML (IZOR) não respondeu\n"
                "close\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Contagens(outra.Chave()), "0:3:41\n");
  unsetenv("KORVA_IZOR_HOST");
}

// The company's received documents (the authority's list of the documents addressed to it) hold
// the key cancelled or denied since its protocol: its file is refused before its screen opens,
// naming the situation, whether or not the company has its keys checked in the XML store, and
// nothing is written; one they hold authorised is imported.
TEST_P(ImportacaoXmlFornecedoresRunTest, AKeyTheReceivedDocumentsHoldCancelledIsRefusedFromItsFile) {
  const struct {
    const char* situacao;
    int numero;
    const char* consulta;  // consulta_chave_acesso_sefaz
  } casos[] = {{"CANCELADA", 8840, "NULL"}, {"DENEGADA", 8841, "0"}, {"Cancelada", 8842, "NULL"}};
  int id = 0;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.situacao);
    db_.Sql(std::string("UPDATE korva_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = ") + caso.consulta);
    const test::NFeFornecedor nfe{.numero = caso.numero, .itens = 3, .duplicatas = 1};
    for (const char* situacao : {"AUTORIZADA", caso.situacao})
      db_.Sql("INSERT INTO korva_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe, "
              "tipo_consulta) VALUES (" + std::to_string(++id) + ", 1, '" + nfe.Chave() + "', '" + situacao +
              "', 'NFE')");
    Arquivo(nfe.Xml());
    auto run = Recusado("Não é permitido gravar essa Nota pois ela se encontra " + UpperCase(caso.situacao) +
                        " na SEFAZ! Por favor, verifique!");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Contagens(nfe.Chave()), "0:0:0\n");
  }
  const test::NFeFornecedor autorizada{.numero = 8843, .itens = 3, .duplicatas = 1};
  db_.Sql("INSERT INTO korva_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe, "
          "tipo_consulta) VALUES (9, 1, '" + autorizada.Chave() + "', 'AUTORIZADA', 'NFE')");
  Arquivo(autorizada.Xml());
  auto run = ImportaEFecha("8843");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Contagens(autorizada.Chave()), "1:1:3\n");
}

// A CT-e is booked by its taker: the company as the sender who pays (toma 0, the goods its own
// NF-e, which the CT-e names), as the recipient (toma 3) or named as the taker (toma 4); a CT-e
// whose taker is another party is refused. The invoice closes with the freight's value as its
// total.
TEST_P(ImportacaoXmlFornecedoresRunTest, ACTeIsBookedByItsTakerAndClosesWithItsValue) {
  for (const char* sql : {
           "INSERT INTO korva_ven.entidade (id_entidade, nome, uf, cpf_cnpj, codigo_entidade, ativa) "
           "VALUES (20, 'Transportes Rápidos', 'SP', '44555666000177', 20, 1)",
           "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, id_entidade, situacao) "
           "VALUES (600, 'Transportes Rápidos Ltda', '44555666000177', 20, 'A')",
           "INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (8, '57')",
           "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, "
           "relacionar_documentos) VALUES (2, 'Frete sobre compras', 1, 1)",
           "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'Unidade')",
           "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_almoxarifado) "
           "VALUES (8001, 'Frete sobre compras', 'UN', 3)",
           "INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material) VALUES (3, 8001)",
           "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao) "
           "VALUES (8001, 'UN', 1)",
           "INSERT INTO korva_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada, "
           "material_descricao_de, codigo_material, unidade_medida, cst_icms, cst_ipi, cst_pis_cofins) "
           "VALUES (1, 2, 'FRETE', 8001, 'UN', '0', '053', '50')",
           "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
           "VALUES (2353, 'Frete fora do estado', 'E', 'FE')",
           "INSERT INTO korva_mat.depara_natureza_operacao VALUES (103, 2, '6353', 2353)",
           "INSERT INTO korva_mat.depara_situacao_tributaria VALUES (120, 2, '00', 0)",
           // The company's own NF-e of the goods whose freight it pays as their sender.
           "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota, tipo_documento, "
           "situacao, chave_acesso) VALUES (77, 1, 7701, 1, 'A', '52260399888777000166550010000077011000077015')",
           "INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) "
           "VALUES (1, 'São Paulo', 'SP', '3550308')",
           "INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) "
           "VALUES (2, 'Cuiabá', 'MT', '5103403')",
       })
    db_.Sql(sql);
  const struct {
    const char* caso;
    test::CTeFornecedor cte;
  } casos[] = {
      {"the company sends its own goods and pays",
       {.numero = 4410, .remetente = "99888777000166", .destinatario = "55666777000188", .toma = 0,
        .nfe = "52260399888777000166550010000077011000077015"}},
      {"the company receives and pays", {.numero = 4411, .toma = 3}},
      {"the company named as the taker", {.numero = 4412, .destinatario = "55666777000188", .toma = 4,
                                          .tomador4 = "99888777000166"}},
  };
  int notas = 0;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    std::ofstream(xml_, std::ios::binary) << caso.cte.Xml();
    auto run = db_.Run(test::FaturelLibrary(), "ex_importacao_xml_entrada",
                       "open " + xml_ + "\n"
                       "form " + tela_ + "\n"
                       "type edt_Data = " + Hoje() + "\n"
                       "type edt_CategoriaEntrada = 2\n"
                       "key edt_CategoriaEntrada Tab\n"
                       "click B_Grava\n"
                       "message OK Documento " + std::to_string(caso.cte.numero) + " - Dados Importados com sucesso.\n"
                       "form TF_Nota_Entrada_Detalhe_Novo\n"
                       "close\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ++notas;
    EXPECT_EQ(Valores("SELECT codigo_empresa || ':' || codigo_fornecedor || ':' || especie || ':' || situacao || ':' || "
                      "TO_CHAR(valor_total) FROM korva_mat.nota_entrada WHERE chave_acesso_nfe = '" + caso.cte.Chave() +
                      "'"),
              "1:600:CTe:F:2300\n");
  }
  // The sender's CT-e keeps its own NF-e as an outbound note of the company.
  EXPECT_EQ(Valores("SELECT d.tipo || ':' || d.nota_saida_relacionada FROM korva_mat.nota_entrada_documentos d, "
                    "korva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = d.sequencial_nota_entrada AND "
                    "n.nota_entrada = 4410"),
            "S:7701\n");
  // Sender and recipient both other parties, the taker the sender: not the company's to book.
  const test::CTeFornecedor alheio{.numero = 4413, .destinatario = "55666777000188", .toma = 0};
  std::ofstream(xml_, std::ios::binary) << alheio.Xml();
  auto run = Recusado("O tomador do serviço do documento (CNPJ 11222333000144) não é uma empresa cadastrada. "
                      "Importação não realizada.");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valores("SELECT COUNT(*) FROM korva_mat.nota_entrada"), std::to_string(notas) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Motores, ImportacaoXmlFornecedoresRunTest,
                         testing::Values(test::HostEngine::SQLite, test::HostEngine::PostgreSQL),
                         test::HostEngineName);

}  // namespace
}  // namespace korva
