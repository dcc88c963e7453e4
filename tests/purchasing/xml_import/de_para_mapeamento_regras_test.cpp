// The entry-tax rule lookups: the priority ladders, the validity dates, the result layout and
// the "no rule" answer.
#include "xml_import_fixture.h"

#include "platform/base/datetime.h"
#include "purchasing/xml_import/imposto_entrada_automatico.h"

namespace korva::test {
namespace {

using namespace purchasing;

class RegrasImpostoEntrada : public XmlImportFixture {
 protected:
  // An ICMS rule of category 1 from SP to MT with the given criteria ("NULL" for none).
  void RegraIcms(int id, const std::string& natureza, const std::string& enquadramento, const std::string& classificacao,
                 const std::string& inicio = "NULL", const std::string& fim = "NULL") {
    Execute("INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, "
            "uf_origem, uf_destino, natureza_estabelecimento, enquadramento_estabelecimento, id_classificacao_fiscal, "
            "data_inicial, data_final, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, "
            "formato_icms_st_retido) VALUES (" +
            std::to_string(id) + ", 1, 'SP', 'MT', " + natureza + ", " + enquadramento + ", " + classificacao + ", " +
            inicio + ", " + fim + ", 2102, 20, 7, 2)");
  }
  static int Id(const TRetornaRegra& regra) { return regra.at(0).AsInteger(); }
  const TDateTime dia_ = EncodeDate(2024, 3, 15);
};

TEST_F(RegrasImpostoEntrada, IcmsLadderPrefersTheRuleThatNamesMoreCriteria) {
  RegraIcms(1, "NULL", "NULL", "NULL");  // priority 8
  RegraIcms(2, "0", "0", "300");         // priority 6
  EXPECT_EQ(Id(BuscaRegraImpostoEntradaICMS(1, "SP", "MT", 2, 1, 300, dia_)), 2);
  EXPECT_EQ(Id(BuscaRegraImpostoEntradaICMS(1, "SP", "MT", 2, 1, 999, dia_)), 1);
  RegraIcms(3, "2", "NULL", "NULL");  // priority 5 beats 6
  EXPECT_EQ(Id(BuscaRegraImpostoEntradaICMS(1, "SP", "MT", 2, 1, 300, dia_)), 3);
  RegraIcms(4, "2", "1", "300");  // priority 1
  EXPECT_EQ(Id(BuscaRegraImpostoEntradaICMS(1, "SP", "MT", 2, 1, 300, dia_)), 4);
  // Another category or another pair of states never qualifies.
  EXPECT_EQ(BuscaRegraImpostoEntradaICMS(2, "SP", "MT", 2, 1, 300, dia_), TRetornaRegra{Variant(0)});
  EXPECT_EQ(BuscaRegraImpostoEntradaICMS(1, "PR", "MT", 2, 1, 300, dia_), TRetornaRegra{Variant(0)});
}

TEST_F(RegrasImpostoEntrada, IcmsRuleNamingAnotherNatureNeverMatches) {
  RegraIcms(1, "2", "NULL", "NULL");
  const TRetornaRegra regra = BuscaRegraImpostoEntradaICMS(1, "SP", "MT", 1, 0, 0, dia_);
  ASSERT_EQ(regra.size(), 1u);
  EXPECT_EQ(regra[0].AsInteger(), 0);
  EXPECT_FALSE(RegraEncontrada(regra));
}

TEST_F(RegrasImpostoEntrada, IcmsResultCarriesTheColumnsInOrder) {
  RegraIcms(7, "NULL", "NULL", "NULL", "TO_DATE('01/01/2024', 'DD/MM/YYYY')");
  const TRetornaRegra regra = BuscaRegraImpostoEntradaICMS(1, "SP", "MT", 0, 0, 0, dia_);
  ASSERT_EQ(regra.size(), 28u);
  EXPECT_TRUE(RegraEncontrada(regra));
  EXPECT_EQ(regra[0].AsInteger(), 7);
  EXPECT_EQ(regra[2].AsString(), "SP");
  EXPECT_EQ(regra[3].AsString(), "MT");
  EXPECT_DOUBLE_EQ(regra[6].AsDateTime(), EncodeDate(2024, 1, 1));
  EXPECT_TRUE(regra[7].IsNull());
  EXPECT_EQ(regra[8].AsInteger(), 2102);
  EXPECT_EQ(regra[9].AsInteger(), 20);
  EXPECT_DOUBLE_EQ(regra[10].AsDouble(), 7);
  EXPECT_TRUE(regra[11].IsNull());
  EXPECT_EQ(regra[25].AsInteger(), 2);
}

TEST_F(RegrasImpostoEntrada, ValidityEndsAreInclusiveByCalendarDay) {
  struct Caso {
    std::string inicio, fim;
    bool valida;
  } casos[] = {
      {"NULL", "TO_DATE('15/03/2024 18:00', 'DD/MM/YYYY HH24:MI')", true},
      {"TO_DATE('15/03/2024 18:00', 'DD/MM/YYYY HH24:MI')", "NULL", true},
      {"TO_DATE('16/03/2024', 'DD/MM/YYYY')", "NULL", false},
      {"NULL", "TO_DATE('14/03/2024 23:59', 'DD/MM/YYYY HH24:MI')", false},
  };
  int id = 0;
  for (const Caso& caso : casos) {
    Execute("DELETE FROM korva_fis.parametro_imp_ent_icms");
    RegraIcms(++id, "NULL", "NULL", "NULL", caso.inicio, caso.fim);
    EXPECT_EQ(RegraEncontrada(BuscaRegraImpostoEntradaICMS(1, "SP", "MT", 0, 0, 0, dia_ + 0.5)), caso.valida)
        << caso.inicio << " / " << caso.fim;
  }
}

TEST_F(RegrasImpostoEntrada, IpiLadderTakesAnotherEntitysRuleForTheClassification) {
  const auto regra = [&](int id, const std::string& entidade, const std::string& classificacao) {
    Execute("INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, "
            "id_entidade, id_classificacao_fiscal, codigo_situacao_tributaria, aliquota) VALUES (" +
            std::to_string(id) + ", 1, " + entidade + ", " + classificacao + ", '049', 5)");
  };
  regra(1, "NULL", "NULL");  // priority 3
  EXPECT_EQ(Id(BuscaRegraImpostoEntradaIPI(1, 300, 10, dia_)), 1);
  regra(2, "99", "300");  // priority 2: another supplier's
  EXPECT_EQ(Id(BuscaRegraImpostoEntradaIPI(1, 300, 10, dia_)), 2);
  regra(3, "10", "300");  // priority 1
  const TRetornaRegra encontrada = BuscaRegraImpostoEntradaIPI(1, 300, 10, dia_);
  ASSERT_EQ(encontrada.size(), 14u);
  EXPECT_EQ(Id(encontrada), 3);
  EXPECT_EQ(encontrada[5].AsString(), "049");
  EXPECT_DOUBLE_EQ(encontrada[6].AsDouble(), 5);
}

TEST_F(RegrasImpostoEntrada, PisCofinsLadderWeighsFramingAndEntity) {
  const auto regra = [&](int id, const std::string& enquadramento, const std::string& entidade,
                         const std::string& classificacao) {
    Execute("INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, "
            "sequencial_categoria_entrada, enquadramento_estabelecimento, id_entidade, id_classificacao_fiscal, "
            "codigo_situacao_tributaria, aliquota_pis, aliquota_cofins) VALUES (" +
            std::to_string(id) + ", 1, " + enquadramento + ", " + entidade + ", " + classificacao + ", '50', 1.65, 7.6)");
  };
  regra(1, "NULL", "NULL", "NULL");  // priority 5
  regra(2, "3", "77", "300");        // priority 4: other framing and entity
  EXPECT_EQ(Id(BuscaRegraImpostoEntradaPisCofins(1, 300, 1, 10, dia_)), 2);
  EXPECT_EQ(Id(BuscaRegraImpostoEntradaPisCofins(1, 301, 1, 10, dia_)), 1);
  regra(3, "NULL", "10", "300");  // priority 3
  EXPECT_EQ(Id(BuscaRegraImpostoEntradaPisCofins(1, 300, 1, 10, dia_)), 3);
  regra(4, "1", "NULL", "300");  // priority 2
  EXPECT_EQ(Id(BuscaRegraImpostoEntradaPisCofins(1, 300, 1, 10, dia_)), 4);
  regra(5, "1", "10", "300");  // priority 1
  const TRetornaRegra encontrada = BuscaRegraImpostoEntradaPisCofins(1, 300, 1, 10, dia_);
  ASSERT_EQ(encontrada.size(), 19u);
  EXPECT_EQ(Id(encontrada), 5);
  EXPECT_EQ(encontrada[8].AsString(), "50");
  EXPECT_DOUBLE_EQ(encontrada[9].AsDouble(), 1.65);
  EXPECT_DOUBLE_EQ(encontrada[10].AsDouble(), 7.6);
}

TEST_F(RegrasImpostoEntrada, DatabaseErrorReadsAsNoRule) {
  Execute("DROP TABLE korva_fis.parametro_imp_ent_piscofins");
  EXPECT_EQ(BuscaRegraImpostoEntradaPisCofins(1, 300, 1, 10, dia_), TRetornaRegra{Variant(0)});
}

TEST_F(RegrasImpostoEntrada, SwitchReadsTheStartDate) {
  EXPECT_FALSE(ImpostoEntradaAutomaticoAtivo());
  EXPECT_DOUBLE_EQ(InicioImpostoEntradaAutomatico().AsDateTime(), 0);
  Execute("UPDATE korva.config_korva SET inicio_imposto_entrada_auto = TO_DATE('01/02/2024', 'DD/MM/YYYY')");
  EXPECT_TRUE(ImpostoEntradaAutomaticoAtivo());
  EXPECT_DOUBLE_EQ(InicioImpostoEntradaAutomatico().AsDateTime(), EncodeDate(2024, 2, 1));
}

}  // namespace
}  // namespace korva::test
