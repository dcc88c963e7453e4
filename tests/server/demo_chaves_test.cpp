// The demo company's rows as the screens meet them: the sequences the screens and the database
// draw new keys from, and the access keys of its documents.
//
// The sequences: a
// sequence korva_x.sq_t hands out keys of the table korva_x.t (or of the table whose key column is
// id_t or sequencial_t), and on a fresh demo database its next value lies past every key the demo's
// rows hold, so that the first row a screen or an import writes never meets a demo row's key.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "server/fiscal/chave_acesso.h"
#include "support/schema_database.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

struct Sequencia {
  std::string nome;  // "KORVA_MAT.SQ_MATERIAL_FORNECEDOR"
  long long proximo;
};

std::string Minusculas(std::string texto) {
  for (char& c : texto) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return texto;
}

std::vector<std::vector<std::string>> Linhas(sqlite3* banco, const std::string& sql) {
  std::vector<std::vector<std::string>> linhas;
  sqlite3_stmt* comando = nullptr;
  if (sqlite3_prepare_v2(banco, sql.c_str(), -1, &comando, nullptr) != SQLITE_OK) return linhas;
  while (sqlite3_step(comando) == SQLITE_ROW) {
    std::vector<std::string> linha;
    for (int i = 0; i < sqlite3_column_count(comando); ++i) {
      const unsigned char* texto = sqlite3_column_text(comando, i);
      linha.push_back(texto == nullptr ? "" : reinterpret_cast<const char*>(texto));
    }
    linhas.push_back(linha);
  }
  sqlite3_finalize(comando);
  return linhas;
}

TEST(DemoSequencias, EverySequenceStartsPastTheKeysOfTheDemosRows) {
  TempDir dir;
  CreateSchemaDatabase(dir.File("demo.db"), true);
  sqlite3* banco = nullptr;
  ASSERT_EQ(sqlite3_open_v2(dir.File("demo.db").c_str(), &banco, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);

  std::vector<Sequencia> sequencias;
  for (const auto& linha : Linhas(banco, "SELECT name, COALESCE(last_value + increment, start_value) FROM korva_sequences"))
    sequencias.push_back({linha[0], std::stoll(linha[1])});
  ASSERT_FALSE(sequencias.empty());
  const auto tabelas = Linhas(banco, "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE '%.%'");

  std::vector<std::string> colisoes;
  for (const Sequencia& sequencia : sequencias) {
    const std::string nome = Minusculas(sequencia.nome);
    const size_t ponto = nome.find('.');
    const std::string esquema = nome.substr(0, ponto), base = nome.substr(ponto + 1);
    if (base.rfind("sq_", 0) != 0) continue;
    const std::string alvo = base.substr(3);
    for (const auto& tabela : tabelas) {
      const std::string nomeTabela = Minusculas(tabela[0]);
      if (nomeTabela.substr(0, nomeTabela.find('.')) != esquema) continue;
      std::string chave;
      for (const auto& coluna : Linhas(banco, "PRAGMA table_info(\"" + tabela[0] + "\")")) {
        const std::string nomeColuna = Minusculas(coluna[1]);
        if (nomeColuna == "id_" + alvo || nomeColuna == "sequencial_" + alvo) chave = nomeColuna;
        if (chave.empty() && nomeTabela == esquema + "." + alvo && coluna[5] == "1") chave = nomeColuna;
      }
      if (chave.empty()) continue;
      const auto maior = Linhas(banco, "SELECT MAX(\"" + chave + "\") FROM \"" + tabela[0] + "\" WHERE typeof(\"" + chave +
                                           "\") IN ('integer', 'real')");
      if (maior.empty() || maior[0][0].empty()) continue;
      const long long chaveMaior = static_cast<long long>(std::stod(maior[0][0]));
      if (chaveMaior >= sequencia.proximo)
        colisoes.push_back(sequencia.nome + " hands out " + std::to_string(sequencia.proximo) + " but " + tabela[0] + "." +
                           chave + " holds " + std::to_string(chaveMaior));
    }
  }
  sqlite3_close(banco);
  std::string texto;
  for (const std::string& colisao : colisoes) texto += colisao + "\n";
  EXPECT_TRUE(colisoes.empty()) << texto;
}

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

// The access keys of the demo's documents are valid (modulus-11 check digit) and carry the year
// and month of the documents' dates, which follow the day the demo database is made.
TEST(DemoChaves, TheDemosKeysAreValidAndFollowTheirDocumentsDates) {
  TempDir dir;
  CreateSchemaDatabase(dir.File("demo.db"), true);
  sqlite3* banco = nullptr;
  ASSERT_EQ(sqlite3_open_v2(dir.File("demo.db").c_str(), &banco, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  // Day numbers since 1899-12-30, as the dialect stores dates.
  const auto chaves = Linhas(banco,
                             "SELECT chave, substr(strftime('%Y%m', dhemi, 'unixepoch'), 3) FROM "
                             "(SELECT chave, (dhemi - 25569) * 86400 dhemi FROM \"korva_fis.mde_consultaretorno\" "
                             " UNION ALL SELECT chave_acesso, (data_emissao - 25569) * 86400 FROM \"korva_nfe.nota_fiscal\" "
                             " WHERE chave_acesso IS NOT NULL"
                             " UNION ALL SELECT chave_acesso, (data_emissao - 25569) * 86400 FROM \"korva_fis.cte\" "
                             " WHERE chave_acesso IS NOT NULL)");
  sqlite3_close(banco);
  ASSERT_GE(chaves.size(), 4u);
  for (const auto& linha : chaves) {
    EXPECT_TRUE(server::ChaveAcessoValida(linha[0])) << linha[0];
    EXPECT_EQ(linha[0].substr(2, 4), linha[1]) << linha[0];
  }
}

// Every demo note that stands for an authorised one (an NF-e authorised, or an outbound note
// printed as NF-e by a company that issues electronic notes) carries what the document service
// leaves on an authorised note: a valid key, the authorisation protocol and date, the authorised
// XML naming the key and the protocol, and the key on the outbound note.
TEST(DemoChaves, EveryAuthorisedNoteHasItsKeyProtocolAndXmlAsTheServiceLeftThem) {
  TempDir dir;
  CreateSchemaDatabase(dir.File("demo.db"), true);
  sqlite3* banco = nullptr;
  ASSERT_EQ(sqlite3_open_v2(dir.File("demo.db").c_str(), &banco, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  const auto notas = Linhas(
      banco,
      "SELECT n.sequencial_nota_saida, COALESCE(f.situacao, ''), COALESCE(f.chave_acesso, ''), "
      "       COALESCE(f.numero_protocolo, ''), COALESCE(f.data_autorizacao, ''), COALESCE(f.arquivo_nfe, ''), "
      "       COALESCE(n.chave_acesso_nfe, '') "
      "  FROM \"korva_mat.nota_saida\" n LEFT JOIN \"korva_nfe.nota_fiscal\" f ON f.id_nota_fiscal = n.id_nota_fiscal "
      " WHERE f.situacao = 'A' OR (n.situacao = 'I' AND UPPER(n.especie) = 'NFE' AND EXISTS (SELECT 1 FROM "
      "       \"korva_ven.parametros\" p WHERE p.codigo_empresa = n.codigo_empresa AND p.utiliza_nfe = 1))");
  sqlite3_close(banco);
  ASSERT_GE(notas.size(), 4u);
  for (const auto& nota : notas) {
    SCOPED_TRACE("nota de saída " + nota[0]);
    const std::string& chave = nota[2];
    EXPECT_EQ(nota[1], "A");
    EXPECT_TRUE(server::ChaveAcessoValida(chave)) << chave;
    EXPECT_GE(nota[3].size(), 13u) << "protocolo " << nota[3];
    EXPECT_FALSE(nota[4].empty()) << "data de autorização";
    const std::string& xml = nota[5];
    // The signed document under its key, and the authority's protocol of it.
    const size_t protocolo = xml.find("<protNFe");
    ASSERT_NE(protocolo, std::string::npos) << xml;
    EXPECT_NE(xml.find(" Id=\"NFe" + chave + "\""), std::string::npos) << xml;
    EXPECT_LT(xml.find("<infNFe "), xml.find(" Id=\"NFe" + chave + "\""));
    EXPECT_NE(xml.find("<chNFe>" + chave + "</chNFe>", protocolo), std::string::npos) << xml;
    EXPECT_NE(xml.find("<nProt>" + nota[3] + "</nProt>", protocolo), std::string::npos) << xml;
    EXPECT_NE(xml.find("<cStat>100</cStat>", protocolo), std::string::npos) << xml;
    EXPECT_EQ(nota[6], chave) << "a chave na nota de saída";
  }
}

}  // namespace
}  // namespace korva::test
