// Fiscal checks: the NF-e access key against the typed note, CNPJ, single-phase fuel situations,
// the deferral edit and the fiscal lookups of products, natures and clients.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/fiscal_helpers.h"
#include "frame/utils/check_digits.h"
#include "frame_database.h"
#include "platform/base/exceptions.h"
#include "platform/data/data_source.h"
#include "platform/data/memory_dataset.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/form.h"

namespace korva {
namespace {

// These two texts frame only the differences between key and note; the length and check digit
// messages come back without them.
const std::string kCabecalho = "Divergencia entre Chave de Acesso e Informação Digitada na Nota: \r\n";
const std::string kFecho = "Por Favor Corrija a Informação e Tente Novamente!";

// State 42, March 2026, issuer 12345678000195, model 55, series `serie`, number 1234.
std::string Chave(const std::string& serie = "001", const std::string& cnpj = "12345678000195") {
  // The widths are 2 for the state, 4 for year and month, 14, 2, 3, 9, 1 and 8, which make 43; the
  // check digit is the 44th. A series or CNPJ of another width would shift every part after it.
  const std::string corpo = "422603" + cnpj + "55" + serie + "000001234" + "1" + "87654321";
  // The digit is computed over the series and CNPJ given, so a key with other values still passes
  // the check digit and reaches the comparisons.
  return corpo + Modulo11(corpo, 9, false);
}

TEST(ValidaChaveAcessoTest, ComparesEachPartOfTheKeyWithTheTypedNote) {
  // The key holds only 2603, year and month, so the day plays no part.
  const TDateTime marco = EncodeDate(2026, 3, 10);
  // An empty esperado means the key is accepted. The CNPJ in the key may match either emitente or
  // outraParte.
  struct Caso {
    std::string nome;
    std::string chave;
    int estado;
    std::string emitente;
    TDateTime emissao;
    int modelo, serie, numero;
    std::string outraParte;
    std::string esperado;
  };
  // A 9 wraps to 0, so the last character is still a digit and differs from the right one; only
  // the check digit can fail.
  std::string digitoErrado = Chave();
  digitoErrado.back() = digitoErrado.back() == '9' ? '0' : static_cast<char>(digitoErrado.back() + 1);
  // The two rows with a malformed key also give a wrong state, model and number, yet expect one
  // message: those checks end the call before any comparison. The issuer 45678000195 agrees with
  // 00045678000195 in the key, so missing leading zeros do not count as a difference. Several
  // differences are gathered in one message, a line for each.
  const std::vector<Caso> casos = {
      {"agrees", Chave(), 42, "12345678000195", marco, 55, 1, 1234, "99999999000191", ""},
      {"issuer given without leading zeros", Chave("001", "00045678000195"), 42, "45678000195", marco, 55, 1, 1234,
       "1", ""},
      {"43 digits", Chave().substr(0, 43), 99, "1", marco, 0, 0, 0, "2", "Chave de Acesso deve possuir 44 dígitos\r\n"},
      {"wrong check digit", digitoErrado, 99, "1", marco, 0, 0, 0, "2", "Chave de Acesso Inválida!\r\n"},
      {"no issuer: only length and check digit", Chave(), 35, "", EncodeDate(2020, 1, 1), 65, 9, 9, "", ""},
      {"state, month and model differ", Chave(), 35, "12345678000195", EncodeDate(2026, 4, 1), 65, 1, 1234, "",
       kCabecalho + "   Estado inválido\r\n   Mês Inválido\r\n   Modelo inválido\r\n" + kFecho},
      {"year, series and number differ", Chave(), 42, "12345678000195", EncodeDate(2025, 3, 1), 55, 2, 99, "",
       kCabecalho + "   Ano Inválido\r\n   Série inválida\r\n   Número inválido\r\n" + kFecho},
      {"CNPJ differs from both numbers", Chave(), 42, "11111111000111", marco, 55, 1, 1234, "22222222000122",
       kCabecalho + "   CNPJ/CPF inválido\r\n" + kFecho},
      {"CNPJ of the other party", Chave(), 42, "11111111000111", marco, 55, 1, 1234, "12345678000195", ""},
      {"empty other party: no CNPJ line", Chave(), 42, "11111111000111", marco, 55, 1, 1234, "", ""},
      {"series 890: no CNPJ line", Chave("890"), 42, "11111111000111", marco, 55, 890, 1234, "22222222000122", ""},
      {"series 900: CNPJ line", Chave("900"), 42, "11111111000111", marco, 55, 900, 1234, "22222222000122",
       kCabecalho + "   CNPJ/CPF inválido\r\n" + kFecho},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ValidaChaveAcesso(c.chave, c.estado, c.emitente, c.emissao, c.modelo, c.serie, c.numero, c.outraParte),
              c.esperado)
        << c.nome;
  }
}

TEST(ValidaChaveAcessoTest, ANonDigitInAComparedPositionRaises) {
  // The key keeps its 44 characters, so its length is not at fault, and the letter stands where
  // the state is read. The outcome is an exception, not a returned message.
  std::string chave = Chave();
  chave[0] = 'X';  // the check digit no longer converts either
  EXPECT_THROW(ValidaChaveAcesso(chave, 42, "12345678000195", EncodeDate(2026, 3, 1), 55, 1, 1234, ""),
               EConvertError);
}

// The lookups take no connection as argument, so the database member must be alive while they run.
// Each test starts with only these three tax situations and adds the other rows it needs.
class FiscalLookupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Single-phase without deferral: the one row that TributacaoMonofasica accepts.
    db.Execute("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, diferimento, "
               "tributacao_monofasica) VALUES (53, 0, 1)");
    // Single-phase with deferral: its flag is set, but the code is not among the fuel ones.
    db.Execute("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, diferimento, "
               "tributacao_monofasica) VALUES (60, 1, 1)");
    // The NULL deferral is on purpose: it gives AtivaCampoDiferimento a row that exists but holds
    // no answer.
    db.Execute("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, diferimento, "
               "tributacao_monofasica) VALUES (153, NULL, 0)");
  }
  test::FrameDatabase db;
};

TEST_F(FiscalLookupsTest, TributacaoMonofasicaNeedsTheFlagAndAFuelCode) {
  // Flag and code must both agree: 060 has the flag but not the code, and 153 has no flag. The
  // code is taken as text, so 53 fails where 053 passes, although the row stores the number 53. An
  // unknown code is simply false.
  const std::vector<std::pair<std::string, bool>> casos = {
      {"053", true}, {"060", false}, {"153", false}, {"53", false}, {"999", false}};
  for (const auto& [cst, esperado] : casos) EXPECT_EQ(TributacaoMonofasica(cst), esperado) << cst;
}

TEST_F(FiscalLookupsTest, CNPJValidoRefusesBadDigitsAndThePlaceholder) {
  // Punctuation is ignored. For 11222333000181 the weighted sums are 102 and 120, whose remainders
  // by 11 are 3 and 10, so the digits are 8 and 1; ending in 82 fails. A number of zeros satisfies
  // the same sums and has to be refused apart from them.
  const std::vector<std::pair<std::string, bool>> casos = {
      {"11.222.333/0001-81", true}, {"11222333000181", true},      {"11.222.333/0001-82", false},
      {"99.999.999/9999-99", false}, {"00.000.000/0000-00", false}, {"", false}};
  for (const auto& [cnpj, esperado] : casos) EXPECT_EQ(CNPJValido(cnpj), esperado) << cnpj;
}

TEST_F(FiscalLookupsTest, AtivaCampoDiferimentoEnablesOrZeroesTheField) {
  data::MemoryDataSet item;
  item.AddField("ALIQUOTA_DIFERIMENTO", data::ftFloat);
  item.CreateDataSet();
  // The record stays in insertion, so the field can be written both here and by the routine
  // through the edit.
  item.Append();
  item.FieldByName("ALIQUOTA_DIFERIMENTO").SetAsFloat(12.5);
  data::DataSource source;
  source.SetDataSet(&item);
  // The form is declared after the source and the dataset, so it is destroyed before them and its
  // edit never outlives what it points to.
  auto form = CreateForm<TForm>();
  auto* edit = form->Add<TDBEdit>("DBE_Diferimento");
  edit->SetDataSource(&source);
  edit->SetDataField("ALIQUOTA_DIFERIMENTO");

  // With -1 the answer is read from the code's row: 060 has deferral 1, so the edit is enabled and
  // its 12.5 is kept.
  AtivaCampoDiferimento("060", *edit, -1);
  EXPECT_TRUE(edit->Enabled);
  EXPECT_EQ(edit->Color, clWhite);
  EXPECT_DOUBLE_EQ(item.FieldByName("ALIQUOTA_DIFERIMENTO").AsFloat(), 12.5);

  // With 0 the edit is turned off, and the value goes to zero with it, so no rate stays behind in
  // a disabled field.
  AtivaCampoDiferimento("", *edit, 0);
  EXPECT_FALSE(edit->Enabled);
  EXPECT_EQ(edit->Color, clMenu);
  EXPECT_DOUBLE_EQ(item.FieldByName("ALIQUOTA_DIFERIMENTO").AsFloat(), 0);

  // The edit is enabled again first, so that the disabled state seen next is the work of 053 and
  // not left from before.
  AtivaCampoDiferimento("060", *edit, 1);
  EXPECT_TRUE(edit->Enabled);
  AtivaCampoDiferimento("053", *edit, -1);
  EXPECT_FALSE(edit->Enabled);
  // With -1 a code with no row (777) and one whose deferral is NULL (153) both raise, rather than
  // being taken as no deferral.
  EXPECT_THROW(AtivaCampoDiferimento("777", *edit, -1), EConvertError);
  EXPECT_THROW(AtivaCampoDiferimento("153", *edit, -1), EConvertError);
}

TEST_F(FiscalLookupsTest, RetornaOperacaoSTDiefPicksByTaxValueWithinTheTypes) {
  db.Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, operacao_st_dief, "
             "operacao_st_dief_sem) VALUES (5405, 'DE', 'COM', 'SEM')");
  // The first argument is a list of types already in quotes. A tax value above zero picks
  // operacao_st_dief, and zero picks operacao_st_dief_sem.
  EXPECT_EQ(RetornaOperacaoSTDief("'DE','FE'", 5405, 10.5).AsString(), "COM");
  EXPECT_EQ(RetornaOperacaoSTDief("'DE','FE'", 5405, 0).AsString(), "SEM");
  // The nature exists but its type is not in the list; next, 5102 has no row. Both give a null
  // value, not an error.
  EXPECT_TRUE(RetornaOperacaoSTDief("'FE'", 5405, 10).IsNull());
  EXPECT_TRUE(RetornaOperacaoSTDief("'DE'", 5102, 10).IsNull());
  // Text that is no plain list of quoted types must raise. This one balances its parentheses, so
  // placed inside an IN list it would widen the condition to every row.
  EXPECT_THROW(RetornaOperacaoSTDief("'DE') OR (1=1", 5405, 10), EDatabaseError);
  EXPECT_THROW(RetornaOperacaoSTDief("", 5405, 10), EDatabaseError);
}

TEST_F(FiscalLookupsTest, ProductAndClientLookups) {
  db.Execute("INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, unidade_tributavel) VALUES (3, 'LT')");
  db.Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, id_classificacao_fiscal) "
             "VALUES (10, 'DIESEL', 3)");
  // A product without fiscal classification has no unit to reach, and the lookup answers with an
  // empty text.
  db.Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto) VALUES (11, 'SEMNCM')");
  EXPECT_EQ(UnidadeTributavelProduto(10), "LT");
  EXPECT_EQ(UnidadeTributavelProduto(11), "");

  db.Execute("INSERT INTO korva_mat.estado (uf, codigo_regiao_uf) VALUES ('SC', 'S')");
  db.Execute("INSERT INTO korva_fin.cliente (codigo_cliente, uf) VALUES (1, 'SC')");
  db.Execute("INSERT INTO korva_fin.cliente (codigo_cliente, uf) VALUES (2, NULL)");
  db.Execute("INSERT INTO korva_fin.cliente (codigo_cliente, uf) VALUES (3, 'EX')");
  // The region is reached in two steps, from the client to its UF and from the UF to the state's
  // row. It comes back empty wherever the path breaks: no UF (2), a UF with no state (3) or no
  // client (99).
  EXPECT_EQ(RegiaoUFCliente(1), "S");
  EXPECT_EQ(RegiaoUFCliente(2), "");
  EXPECT_EQ(RegiaoUFCliente(3), "");
  EXPECT_EQ(RegiaoUFCliente(99), "");
}

// The two package answers come from the server's stand-ins: the product's fuel-origin flag, and
// the IPI-join flag of the product's ICMS group line for the customer's region and the category.
TEST_F(FiscalLookupsTest, PackageAnswersReachTheRoutines) {
  db.Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, sequencial_grupo_icms) "
             "VALUES (10, '0010', 3)");
  db.Execute("INSERT INTO korva_ven.produto_origem_combustivel (sequencial_produto, tipo, tributacao_monofasica) "
             "VALUES (10, 'P', 1)");
  db.Execute("INSERT INTO korva_mat.estado (uf, codigo_regiao_uf) VALUES ('SC', 'S')");
  db.Execute("INSERT INTO korva_fin.cliente (codigo_cliente, uf) VALUES (7, 'SC')");
  db.Execute("INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, "
             "agregar_ipi_icms) VALUES (3, 'S', 4, 1)");
  EXPECT_EQ(ProdutoTributacaoMonofasica("P", 10), 1);
  EXPECT_EQ(ProdutoTributacaoMonofasica("P", 11), 0);
  // All links must meet: code 0010 leads to group 3, client 7 through SC to region S, and with
  // category 4 they reach the one line whose flag is 1.
  EXPECT_EQ(SomaIPIBaseICMS("0010", 4, 7), 1);
  EXPECT_EQ(SomaIPIBaseICMS("10", 4, 7), 0);  // the code is compared as text
  // Group and region still match, but category 5 has no line, which counts as 0.
  EXPECT_EQ(SomaIPIBaseICMS("0010", 5, 7), 0);
}

}  // namespace
}  // namespace korva
