// The shipping layout file writer: each format letter's lines from a note's shipping data and
// the layout's masks, the value rules of each kind of column and the failure text.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "edoc/lifecycle/manager_fixture.h"
#include "edoc/manager/layout_exp_rec.h"
#include "platform/base/text.h"

namespace korva::test {
namespace {

// One layout column: its field of the shipping data and its mask.
struct Coluna {
  std::string campo;
  std::string mascara;
};

class LayoutExpRecTest : public ManagerFixture {
 protected:
  LayoutExpRecTest() {
    // The shipping data of the tests, with the columns' names the sending routine gives them.
    Execute("CREATE TABLE dados_expedicao (numero NUMBER(15,3), texto VARCHAR2(40), outro VARCHAR2(40), data DATE, "
            "hora DATE)");
  }

  // A layout of the format letter with the columns in order, and the data query over it whose
  // columns are named by the available fields' descriptions.
  void Layout(const std::string& formato, const std::vector<Coluna>& colunas) {
    Execute("DELETE FROM korva_ven.layout_exp_rec_campos");
    Execute("DELETE FROM korva_ven.layout_arquivo_exp_rec");
    Execute("INSERT INTO korva_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, expedicao, formato, "
            "ativo) VALUES (7, 'Cliente', 1, '" + formato + "', 1)");
    for (size_t i = 0; i < colunas.size(); ++i)
      Execute("INSERT INTO korva_ven.layout_exp_rec_campos (id_layout_exp_rec_campos, id_layout_arquivo_exp_rec, "
              "campo, formato, ordem) VALUES (" + std::to_string(70 + i) + ", 7, '" + colunas[i].campo + "', '" +
              colunas[i].mascara + "', " + std::to_string(i + 1) + ")");
  }

  // Writes the file of `select` (columns named as the layout names them) and answers its text.
  std::string Arquivo(const std::string& select, const std::string& formato) {
    data::Query dados;
    dados.SQL.SetText(select + " FROM dados_expedicao ORDER BY NVL(numero, -1)");
    dados.Open();
    const std::string caminho = dir_.File("EXPEDICAO_NF1.txt");
    edoc::GerarArquivoLayoutExpRec(dados, formato, Variant(7), caminho);
    EXPECT_TRUE(dados.Eof());
    std::ifstream arquivo(caminho, std::ios::binary);
    std::stringstream texto;
    texto << arquivo.rdbuf();
    return Cp1252ToUtf8(texto.str());
  }

  void Linha(const std::string& valores) { Execute("INSERT INTO dados_expedicao VALUES (" + valores + ")"); }
};

TEST_F(LayoutExpRecTest, FixedColumnsFollowTheirMasks) {
  Layout("F", {{"QUANTIDADE", "9999"}, {"QUANTIDADE", "0000"}, {"DESCRICAO_PRODUTO", "XXXXXXXXXX"}});
  Linha("NULL, 'ABC', NULL, NULL, NULL");
  Linha("1, 'ABCDEFGHIJKL', NULL, NULL, NULL");
  Linha("2, NULL, NULL, NULL, NULL");
  EXPECT_EQ(Arquivo("SELECT numero \"Quantidade\", numero \"Peso\", texto \"Descrição do Produto\"", "F"),
            " 0000ABC       \r\n"
            "10001ABCDEFGHIJ\r\n"
            "20002          \r\n");
}

TEST_F(LayoutExpRecTest, DelimitedColumnsChangeCommasAndTheirSeparators) {
  struct Caso {
    const char* formato;
    const char* esperado;
  };
  for (const Caso& caso : std::initializer_list<Caso>{{"T", "A;B,1.5,1.50,000000\r\n"},
                                                     {"P", "A;B;1.5;1,50;000000\r\n"},
                                                     {"I", "A;B|1.5|1,50|000000\r\n"}}) {
    Layout(caso.formato, {{"TEXTO_FIXO", "A;B"}, {"DESCRICAO_PRODUTO", "XXXXXX"}, {"QUANTIDADE", "0,00"},
                          {"ZEROS", "000000"}});
    Execute("DELETE FROM dados_expedicao");
    Linha("1.5, '1,5', NULL, NULL, NULL");
    EXPECT_EQ(Arquivo("SELECT outro \"Texto Fixo\", texto \"Descrição do Produto\", numero \"Quantidade\", "
                      "outro \"Zeros\"",
                      caso.formato),
              caso.esperado)
        << caso.formato;
  }
}

TEST_F(LayoutExpRecTest, FromTheSecondColumnAFixedTextLosesItsSeparator) {
  Layout("P", {{"TEXTO_FIXO", "A;B"}, {"TEXTO_FIXO_2", "A;B"}});
  Linha("1, NULL, NULL, NULL, NULL");
  EXPECT_EQ(Arquivo("SELECT outro \"Texto Fixo\", outro \"Texto Fixo 2\"", "P"), "A;B;A B\r\n");
  Layout("I", {{"TEXTO_FIXO", "A|B"}, {"TEXTO_FIXO_2", "A|B"}});
  EXPECT_EQ(Arquivo("SELECT outro \"Texto Fixo\", outro \"Texto Fixo 2\"", "I"), "A|B|A B\r\n");
}

TEST_F(LayoutExpRecTest, AZerosColumnFirstInPFollowsThePositionalRule) {
  Layout("P", {{"ZEROS", "000000"}, {"ZEROS", "000000"}});
  Linha("1, NULL, NULL, NULL, NULL");
  EXPECT_EQ(Arquivo("SELECT outro \"Zeros\", outro \"Zeros 2\"", "P"), "000000;000000\r\n");
}

TEST_F(LayoutExpRecTest, DatesHoursTextsThatReadAsDatesAndEditMasks) {
  Layout("F", {{"DATA_EMISSAO", "dd.mm.yy"}, {"HORA_SAIDA", "HH24:MI"}, {"DESCRICAO_PRODUTO", "dd-mm-yyyy"},
               {"RAZAO_SOCIAL_DESTINATARIO", "(99)9999-9999"}});
  Linha("1, '01/02/2023', '1133334444', TO_DATE('15/03/2026', 'DD/MM/YYYY'), "
        "TO_DATE('15/03/2026 14:30:00', 'DD/MM/YYYY HH24:MI:SS')");
  EXPECT_EQ(Arquivo("SELECT data \"Data Emissão\", hora \"Hora Saída\", texto \"Descrição do Produto\", "
                    "outro \"Telefone\"",
                    "F"),
            "15.03.2614:3001-02-2023(11)3333-4444\r\n");
}

TEST_F(LayoutExpRecTest, JsonAndCsvFiles) {
  Layout("J", {{"QUANTIDADE", "0,00"}, {"DESCRICAO_PRODUTO", "XXXX"}, {"TEXTO_FIXO", "FIXO"}});
  Linha("NULL, 'Açém', NULL, NULL, NULL");
  Linha("2.5, '01/02/2023', NULL, NULL, NULL");
  const std::string select = "SELECT numero \"Quantidade\", texto \"Produto\", outro \"Texto Fixo\"";
  // A text that reads as a date is written with its mask, here a mask of letters.
  EXPECT_EQ(Arquivo(select, "J"),
            "[{\"Quantidade\":0,\"Produto\":\"A\\u00e7\\u00e9m\",\"Texto Fixo\":\"FIXO\"},"
            "{\"Quantidade\":2.5,\"Produto\":\"XXXX\",\"Texto Fixo\":\"FIXO\"}]\r\n");
  EXPECT_EQ(Arquivo(select, "E"),
            "Quantidade;Produto;Texto Fixo\r\n"
            "0,00;Açém;FIXO\r\n"
            "2,50;01/0;FIXO\r\n");  // the text is cut to its mask, then reads as no date
}

TEST_F(LayoutExpRecTest, AnotherLetterWritesAnEmptyFileAndAWrongMaskNamesItsColumn) {
  Layout("X", {{"QUANTIDADE", "0000"}});
  Linha("1, NULL, NULL, NULL, NULL");
  EXPECT_EQ(Arquivo("SELECT numero \"Quantidade\"", "X"), "");
  EXPECT_EQ(edoc::RetornaFormatoLayoutExpRec(Variant(7)), "X");

  Layout("F", {{"QUANTIDADE", "0000"}, {"QUANTIDADE", "abc"}});
  data::Query dados;
  dados.SQL.SetText("SELECT numero \"Quantidade\", numero \"Peso\" FROM dados_expedicao");
  dados.Open();
  try {
    edoc::GerarArquivoLayoutExpRec(dados, "F", Variant(7), dir_.File("falha.txt"));
    FAIL() << "an invalid mask writes no file";
  } catch (const Exception& erro) {
    EXPECT_EQ(edoc::MensagemFalhaLayoutExpRec("erro"),
              "Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado possui "
              "o campo 2 - Peso com problema de formato. Por favor, verifique o Cadastro de Layout de Arquivo "
              "Expedição/Recepção! erro");
  }
}

}  // namespace
}  // namespace korva::test
