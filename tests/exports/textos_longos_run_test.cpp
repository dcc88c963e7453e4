// The demo's first load list invoiced, sent and printed, played through the shipped libfaturel.so
// with korva-host run as the demo's main job plays it, once its customers, its carrier and its
// products have every text at the full length of its column (names, streets, districts,
// descriptions, remarks; the towns stay registered towns): the invoicing run writes the notes,
// the document service authorises them, their DANFE and their pre-printed forms print, and each
// text the NF-e's layout holds shorter is written cut to it. On both engines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "services/edoc/document_service.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/printed_forms.h"
#include "support/test_paths.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// The texts of one table filled to their columns' lengths, on the rows of `where`.
struct Textos {
  const char* tabela;  // schema.table
  const char* where;
  std::vector<std::string> colunas;
};

// The load list's customers (11, 12, 13) and their entities, its carrier and its entity, and its
// products. Codes, registrations, postal codes, phones and towns keep the values their own checks
// and lookups need.
const std::vector<Textos> kTextos = {
    {"korva_fin.cliente", "codigo_cliente IN (11, 12, 13)",
     {"RAZAO_SOCIAL", "NOME_FANTAZIA", "ENDERECO", "NUMERO", "BAIRRO", "CONTATO", "PONTO_REFERENCIA",
      "ENDERECO_COBRANCA", "NUMERO_COBRANCA", "BAIRRO_COBRANCA"}},
    {"korva_ven.entidade", "id_entidade IN (11, 12, 13, 21)",
     {"RAZAO_SOCIAL", "NOME", "FANTASIA", "ENDERECO", "NUMERO", "BAIRRO"}},
    {"korva_ven.transportadora", "sequencial_transportadora = 1", {"RAZAO_SOCIAL", "ENDERECO", "NUMERO", "BAIRRO"}},
    {"korva_ven.produto", "sequencial_produto IN (1, 2, 3)",
     {"DESCRICAO", "DESCRICAO_FATURAMENTO", "DESCRICAO_EXPORTACAO", "DESCRICAO_CERTIFICADO", "EMBALAGEM",
      "ESPECIE_VOLUME", "MARCA", "OBSERVACAO"}},
};

class TextosLongosRunTest : public testing::TestWithParam<test::HostEngine> {
 protected:
  void SetUp() override {
    if (GetParam() == test::HostEngine::PostgreSQL && !test::PostgresServer())
      GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
    db_.emplace(true, GetParam());
    db_->Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(servico_.Port()) +
             " WHERE codigo_empresa = 1");
    for (const Textos& textos : kTextos) Preenche(textos);
  }

  // Each column as long as it is declared: an accented text padded to one character short of it
  // and closed by a letter, so that a cut shows.
  void Preenche(const Textos& textos) {
    const std::string nome(textos.tabela);
    const size_t ponto = nome.find('.');
    std::string sql = "UPDATE " + nome + " SET ";
    for (size_t i = 0; i < textos.colunas.size(); ++i) {
      const std::string& coluna = textos.colunas[i];
      const std::string largura = db_->Valor(
          "SELECT data_length FROM all_tab_columns WHERE owner = UPPER('" + nome.substr(0, ponto) +
          "') AND table_name = UPPER('" + nome.substr(ponto + 1) + "') AND column_name = '" + coluna + "'");
      ASSERT_FALSE(largura.empty()) << nome << "." << coluna;
      sql += (i ? ", " : "") + coluna + " = RPAD('" + coluna + " São João', " + std::to_string(std::stoi(largura) - 1) +
             ", ' Açougue Irmãos Conceição') || 'Z'";
      larguras_[nome + "." + coluna] = std::stoi(largura);
    }
    db_->Sql(sql + " WHERE " + textos.where);
  }

  std::string Roteiro(const std::string& nome) {
    std::ifstream file(test::SourceDir() + "/scripts/roteiros/" + nome);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  services::DocumentService servico_;
  std::optional<test::HostDatabase> db_;
  std::map<std::string, int> larguras_;
  test::TempDir pasta_;
};

TEST_P(TextosLongosRunTest, TheLoadListIsInvoicedSentAndPrintedWithItsTextsCutToTheNotesLayout) {
  ASSERT_EQ(larguras_.at("korva_fin.cliente.RAZAO_SOCIAL"), 100);
  EXPECT_EQ(db_->Valor("SELECT LENGTH(razao_social) FROM korva_fin.cliente WHERE codigo_cliente = 11"), "100");

  // Invoiced, sent, authorised and its DANFE printed.
  auto run = db_->Run(test::FaturelLibrary(), "executa_faturamento", Roteiro("faturamento.txt"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string notas =
      "FROM korva_mat.nota_saida ns, korva_nfe.nota_fiscal nf, korva_fin.cliente c, korva_ven.transportadora t "
      "WHERE ns.sequencial_romaneio = 1 AND nf.id_nota_fiscal = ns.id_nota_fiscal "
      "AND c.codigo_cliente = ns.codigo_cliente AND t.sequencial_transportadora = ns.sequencial_transportadora";
  EXPECT_EQ(db_->Valor("SELECT COUNT(*) " + notas + " AND korva_nfe.descricao_situacao(nf.situacao) = 'Autorizada' AND nf.numero_protocolo IS NOT NULL"), "3");
  // What the NF-e holds shorter is cut to it; what it holds whole is whole.
  EXPECT_EQ(db_->Valor("SELECT COUNT(*) " + notas +
                       " AND nf.dest_razao_social = SUBSTR(c.razao_social, 1, 60) AND nf.dest_logradouro = "
                       "SUBSTR(c.endereco, 1, 60) AND nf.dest_bairro = c.bairro AND nf.dest_numero = c.numero "
                       "AND nf.transp_razao_social = SUBSTR(t.razao_social, 1, 60) "
                       "AND nf.transp_endereco = SUBSTR(t.endereco, 1, 60)"),
            "3");
  EXPECT_EQ(db_->Valor("SELECT MIN(LENGTH(nf.dest_razao_social)) " + notas), "60");
  // The products' invoicing descriptions: 120 characters, as the NF-e's item holds them.
  EXPECT_EQ(db_->Valor("SELECT COUNT(*) FROM korva_nfe.item_nota i, korva_mat.nota_saida ns "
                       "WHERE ns.sequencial_romaneio = 1 AND i.id_nota_fiscal = ns.id_nota_fiscal AND LENGTH(i.descricao) "
                       "= 120 AND i.descricao IN (SELECT descricao_faturamento FROM korva_ven.produto)"),
            "5");
  EXPECT_EQ(run.output.find("aceita no máximo"), std::string::npos) << run.output;

  // The notes on the company's pre-printed form: each customer's name as far as the form prints it.
  const std::string lista = db_->Valor(
      "SELECT LISTAGG(sequencial_nota_saida, ',') WITHIN GROUP (ORDER BY sequencial_nota_saida) "
      "FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1");
  const std::string layout = db_->Valor("SELECT imprime_nota_saida FROM korva.config_korva");
  const std::string saida = (pasta_.Path() / "formulario").string();
  run = db_->Run(test::FaturelLibrary(), layout, Roteiro("formulario.txt"), {"--notas", lista, "--out", saida});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const test::PrintedForms impresso = test::ReadPrintedForms(saida);
  EXPECT_EQ(impresso.pages.size(), 3u);
  EXPECT_NE(impresso.Normalized().find(test::NormalizedValue("RAZAO_SOCIAL São João Açougue")), std::string::npos)
      << impresso.Normalized();
  EXPECT_EQ(test::Overlaps(impresso), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Motores, TextosLongosRunTest,
                         testing::Values(test::HostEngine::SQLite, test::HostEngine::PostgreSQL),
                         [](const testing::TestParamInfo<test::HostEngine>& info) {
                           return info.param == test::HostEngine::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace korva
