#include "finance/boleto_api/montar_json_boletos.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "finance/boleto_api/mapeamento_dados_plugboleto.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/memory_dataset.h"
#include "platform/data/query.h"
#include "tests/finance/finance_fixture.h"

namespace korva {
namespace {

using Json = nlohmann::ordered_json;
using test::FinanceBaseRows;

std::vector<std::string> Linhas() {
  std::vector<std::string> rows = FinanceBaseRows();
  rows.insert(rows.end(), {
      "CREATE TABLE teste_observacao (observacao_boleto VARCHAR2(4000))",
      "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_cliente,"
      " codigo_representante) VALUES (10, 'T10', 501, 77)",
      "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida) VALUES (900, 1, 4321)",
      "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido) VALUES (800, 1, 6543)",
      "INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,"
      " sequencial_pedido) VALUES (10, 900, 800)",
  });
  return rows;
}

class MontarJSONBoletosTest : public test::FinanceTest {
 protected:
  MontarJSONBoletosTest() : FinanceTest(Linhas(), "usuario") {
    observacao_.SQL.SetText("SELECT OBSERVACAO_BOLETO FROM teste_observacao");
  }

  void Observacao(const std::string& texto) {
    db_.Execute("DELETE FROM teste_observacao");
    db_.Execute("INSERT INTO teste_observacao VALUES (" + QuotedStr(texto) + ")");
  }

  // The columns every title row must carry, then `extra` fields (declared, not yet open).
  void Campos(const std::vector<std::pair<std::string, data::FieldType>>& extra = {}) {
    for (const char* nome : {"SEQUENCIAL_TITULO_RECEBER", "DESCONTO_ABATIMENTO", "VALOR_MULTA", "DIAS_PROTESTO"})
      titulos_.AddField(nome, data::ftFloat);
    for (const auto& [nome, tipo] : extra) titulos_.AddField(nome, tipo, tipo == data::ftString ? 100 : 0);
    titulos_.Open();
  }

  void Titulo(double sequencial, double abatimento = 0, double multa = 0, double protesto = 0) {
    titulos_.Append();
    titulos_.FieldByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(sequencial);
    titulos_.FieldByName("DESCONTO_ABATIMENTO").SetAsFloat(abatimento);
    titulos_.FieldByName("VALOR_MULTA").SetAsFloat(multa);
    titulos_.FieldByName("DIAS_PROTESTO").SetAsFloat(protesto);
  }

  Json Montar() {
    return Json::parse(MontarJSONBoletos(&titulos_, MapaCamposTituloPlugBoleto(), observacao_));
  }

  data::MemoryDataSet titulos_;
  data::Query observacao_;
};

TEST_F(MontarJSONBoletosTest, RowWithoutMappedColumnsGetsDefaultsInMapOrder) {
  Observacao("");
  Campos();
  Titulo(10);
  titulos_.Post();
  const Json boletos = Montar();
  ASSERT_EQ(boletos.size(), 1u);
  const Json& boleto = boletos[0];
  ASSERT_EQ(boleto.size(), 58u);
  const TMapaCamposJSON& mapa = MapaCamposTituloPlugBoleto();
  size_t i = 0;
  for (const auto& [nome, valor] : boleto.items()) {
    EXPECT_EQ(nome, mapa[i++].NomeColunaAPI());
    if (nome == "TituloValor")
      EXPECT_EQ(valor, Json(0));
    else if (nome == "TituloPrazoProtesto")  // fed by DIAS_PROTESTO, which every row carries
      EXPECT_EQ(valor, Json("0"));
    else
      EXPECT_EQ(valor, Json("")) << nome;
  }
  EXPECT_TRUE(titulos_.Eof());
}

TEST_F(MontarJSONBoletosTest, MappedColumnsAreWrittenAsTheDataSetShowsThem) {
  Observacao("");
  Campos({{"VALOR", data::ftFloat},
          {"DATA_VENCIMENTO", data::ftDate},
          {"NOME_CLIENTE", data::ftString},
          {"SacadoEnderecoPais", data::ftString},
          {"DESCONTO", data::ftFloat}});
  Titulo(10);
  titulos_.FieldByName("VALOR").SetAsFloat(1234.5);
  titulos_.FieldByName("DATA_VENCIMENTO").SetAsDateTime(EncodeDate(2024, 4, 2));
  titulos_.FieldByName("NOME_CLIENTE").SetAsString("ÁGUA DA SERRA ÇÃO Ávila");
  titulos_.FieldByName("SacadoEnderecoPais").SetAsString("Brasil");
  titulos_.FieldByName("DESCONTO").SetAsFloat(2.5);
  titulos_.Post();
  const Json boleto = Montar()[0];
  EXPECT_EQ(boleto["TituloValor"], "1.234,50");
  EXPECT_EQ(boleto["TituloDataVencimento"], "02/04/2024");
  EXPECT_EQ(boleto["SacadoNome"], "AGUA DA SERRA ÇÃO Avila");
  EXPECT_EQ(boleto["SacadoEnderecoPais"], "Brasil");
  EXPECT_EQ(boleto["TituloValorDescontoTaxa"], "2,5");
}

TEST_F(MontarJSONBoletosTest, ValueOfAnotherKindIsLeftOut) {
  Observacao("");
  Campos({{"VALOR", data::ftString}});
  Titulo(10);
  titulos_.FieldByName("VALOR").SetAsString("10,00");
  titulos_.Post();
  const Json boleto = Montar()[0];
  EXPECT_FALSE(boleto.contains("TituloValor"));
  EXPECT_EQ(boleto.size(), 57u);
}

TEST_F(MontarJSONBoletosTest, NoDataSetGivesNothingAndEmptyOneAnEmptyArray) {
  EXPECT_EQ(MontarJSONBoletos(nullptr, MapaCamposTituloPlugBoleto(), observacao_), "");
  Campos();
  EXPECT_EQ(MontarJSONBoletos(&titulos_, MapaCamposTituloPlugBoleto(), observacao_), "[]");
}

TEST_F(MontarJSONBoletosTest, MissingRequiredColumnEndsTheBuild) {
  Observacao("");
  titulos_.AddField("SEQUENCIAL_TITULO_RECEBER", data::ftFloat);
  titulos_.Open();
  titulos_.AppendRecord({10.0});
  EXPECT_THROW(MontarJSONBoletos(&titulos_, MapaCamposTituloPlugBoleto(), observacao_), EDatabaseError);
}

TEST_F(MontarJSONBoletosTest, RemarkPlaceholdersBecomeMessageLines) {
  Observacao(
      "Ref. NF <numero nota> pedido <numero pedido>.\r\nCliente <codigo cliente> agente <codigo agente>."
      "<valor abatimento>. Multa R$ <valor_multa>. <dias protesto>. Não pagar em cartório");
  Campos();
  Titulo(10, 1500.5, 0, 5);
  titulos_.Post();
  const Json boleto = Montar()[0];
  EXPECT_EQ(boleto["TituloMensagem01"], "Ref.");
  EXPECT_EQ(boleto["TituloMensagem02"], "NF 4321 pedido 6543.");
  EXPECT_EQ(boleto["TituloMensagem03"], "Cliente 501 agente 77.");
  EXPECT_EQ(boleto["TituloMensagem04"], "Conceder Abatimento de R$1.500,50 sobre o Valor do Titulo.");
  EXPECT_EQ(boleto["TituloMensagem05"], "Multa R$ 0,00.");
  EXPECT_EQ(boleto["TituloMensagem06"], "Sujeito a Protesto apos 5 dias do Vencimento.");
  EXPECT_FALSE(boleto.contains("TituloMensagem07"));
}

TEST_F(MontarJSONBoletosTest, PlaceholdersOfAnUnknownTitleGoEmptyAndZeroAbatementDisappears) {
  Observacao("NF <numero nota>/<codigo cliente>.<valor abatimento><dias protesto>Multa <valor_multa>.");
  Campos();
  Titulo(99, 0, 12.3, 0);
  titulos_.Post();
  const Json boleto = Montar()[0];
  EXPECT_EQ(boleto["TituloMensagem01"], "NF /.");
  EXPECT_EQ(boleto["TituloMensagem02"], "Multa 12,30.");
}

TEST(MensagensBoleto, CutsSentences) {
  const std::string longa = std::string(80, 'x') + ".";
  struct Caso {
    std::string texto;
    std::vector<std::string> linhas;
  } casos[] = {
      {"", {}},
      {"   ", {}},
      {"Sem ponto final", {}},
      {"Um. Dois. resto sem ponto", {"Um.", "Dois."}},
      {"Multa 2.5 ao dia. R$ 1.234,50.", {"Multa 2.5 ao dia.", "R$ 1.234,50."}},
      {"Fim 3. 4.", {"Fim 3.", "4."}},
      {"Li\r\nnha um.", {"Linha um."}},
      {"Atenção à cobrança.", {"Atencao a cobranca."}},
      {longa, {std::string(70, 'x')}},
      {"1. 2. 3. 4. 5. 6. 7. 8. 9. 10.", {"1.", "2.", "3.", "4.", "5.", "6.", "7.", "8."}},
  };
  for (const Caso& caso : casos) EXPECT_EQ(MensagensBoleto(caso.texto), caso.linhas) << caso.texto;
}

TEST_F(MontarJSONBoletosTest, PrintRequestCarriesTypeAndIds) {
  Campos();
  Titulo(10);
  titulos_.Post();
  EXPECT_EQ(MontarJSONImpressao(titulos_, MapaCamposImpressaoPlugBoleto(), {"PB1", "PB2"}),
            R"({"TipoImpressao":0,"Boletos":["PB1","PB2"]})");
}

TEST(MontarJSONImpressao, TypedEntriesDifferFromRegistration) {
  data::MemoryDataSet dados;
  for (const char* nome : {"SEQUENCIAL_TITULO_RECEBER", "DESCONTO_ABATIMENTO", "VALOR_MULTA", "DIAS_PROTESTO"})
    dados.AddField(nome, data::ftFloat);
  dados.AddField("TEXTO", data::ftString, 20);
  dados.AddField("NUMERO", data::ftFloat);
  dados.AddField("INTEIRO", data::ftInteger);
  dados.AddField("DATA", data::ftDateTime);
  dados.AddField("VAZIA", data::ftDate);
  dados.AddField("FLAG", data::ftBoolean);
  dados.Open();
  dados.AppendRecord({1.0, 0.0, 0.0, 0.0, std::string("Ácido"), 2.5, 7, EncodeDate(2024, 3, 15) + 0.5, Variant::Null(),
                      true});
  const TMapaCamposJSON mapa{
      {"TEXTO", "texto", tpString},      {"NUMERO", "numero", tpNumeric},  {"INTEIRO", "inteiro", tpNumeric},
      {"DATA", "data", tpDateTime},      {"VAZIA", "vazia", tpDate},       {"FLAG", "flag", tpBoolean},
      {"NUMERO", "dinheiro", tpMoney},   {"", "ausente", tpBoolean},       {"FALTA", "falta", tpDate},
      {"INTEIRO", "texto_data", tpNumeric},
  };
  const Json impressao = Json::parse(MontarJSONImpressao(dados, mapa, {}));
  EXPECT_EQ(impressao["texto"], "Ácido");
  EXPECT_EQ(impressao["numero"], 2.5);
  EXPECT_EQ(impressao["inteiro"], 7);
  EXPECT_EQ(impressao["data"], "15-03-2024T12:00:00:000");
  EXPECT_TRUE(impressao["vazia"].is_null());
  EXPECT_EQ(impressao["flag"], true);
  EXPECT_FALSE(impressao.contains("dinheiro"));
  EXPECT_EQ(impressao["ausente"], false);
  EXPECT_TRUE(impressao["falta"].is_null());
  EXPECT_EQ(impressao["Boletos"], Json::array());

  test::FixtureDatabase db({"CREATE TABLE teste_observacao (observacao_boleto VARCHAR2(4000))"});
  data::Query observacao;
  observacao.SQL.SetText("SELECT OBSERVACAO_BOLETO FROM teste_observacao");
  const Json registro = Json::parse(MontarJSONBoletos(&dados, mapa, observacao))[0];
  EXPECT_EQ(registro["texto"], "Acido");
  EXPECT_EQ(registro["numero"], "2,5");
  EXPECT_EQ(registro["data"], "15-03-2024T12:00:00.000");
  EXPECT_EQ(registro["dinheiro"], "2,50");
}

}  // namespace
}  // namespace korva
