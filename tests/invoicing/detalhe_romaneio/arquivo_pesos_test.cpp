// Lines of the scales' weight files: the box number, the lot bar code, the weights and the
// production time read from their fixed positions, and the refusals of what does not convert.
#include <gtest/gtest.h>

#include "invoicing/detalhe_romaneio/arquivo_pesos.h"
#include "platform/base/exceptions.h"

namespace korva::test {
namespace {

using invoicing::LeLinhaArquivoPesos;

struct Linha {
  std::string pedido = "000100", caixa1 = "12345678", caixa2 = "001", produto = "0123", peso = "0012,345",
              embalagem = "000,500", quantidade = "001", ano = "2026", mes = "03", dia = "18", hora = "08",
              minuto = "30";
  std::string Texto() const {
    std::string s(75, ' ');
    const auto put = [&s](size_t posicao, const std::string& texto) { s.replace(posicao - 1, texto.size(), texto); };
    put(1, pedido);
    put(8, caixa1);
    put(17, caixa2);
    put(29, produto);
    put(39, peso);
    put(48, embalagem);
    put(56, quantidade);
    put(63, ano);
    put(67, mes);
    put(69, dia);
    put(72, hora);
    put(74, minuto);
    return s;
  }
};

TEST(ArquivoPesosTest, ANumberedBoxKeepsItsNumberAndBuildsItsLotCode) {
  const auto caixa = LeLinhaArquivoPesos(Linha().Texto());
  EXPECT_EQ(caixa.pedido, 100);
  EXPECT_EQ(caixa.codigoProduto, "0123");
  EXPECT_EQ(caixa.numeroCaixa, "12345678001");
  EXPECT_DOUBLE_EQ(caixa.peso, 12.345);
  EXPECT_DOUBLE_EQ(caixa.pesoEmbalagem, 0.5);
  EXPECT_DOUBLE_EQ(caixa.quantidade, 1);
  // Box, nine zeros, product as read, the weight without its comma, 0, year's last two digits,
  // month and day.
  EXPECT_EQ(caixa.idLote, "12345678001" "000000000" "0123" "0012" "345" "0" "26" "03" "18");
  EXPECT_DOUBLE_EQ(caixa.dataProducao, EncodeDateTime(2026, 3, 18, 8, 30, 0));
}

TEST(ArquivoPesosTest, ABoxWithoutNumberIsNumberedByProductAndWeight) {
  Linha linha;
  linha.caixa1 = "00000000";
  linha.produto = "123";  // trimmed and formatted "0000"
  const auto caixa = LeLinhaArquivoPesos(linha.Texto());
  EXPECT_EQ(caixa.numeroCaixa, "9" "0123" "001234");
  EXPECT_EQ(caixa.idLote.substr(0, 11), caixa.numeroCaixa);
}

TEST(ArquivoPesosTest, FieldsThatDoNotConvertAreRefusedNamingThem) {
  const struct {
    const char* caso;
    Linha linha;
    const char* mensagem;
  } casos[] = {
      {"peso", [] { Linha l; l.peso = "0012.345"; return l; }(), "peso líquido com valor inválido (\"0012.345\")"},
      {"embalagem", [] { Linha l; l.embalagem = "abc"; return l; }(), "peso da embalagem com valor inválido (\"abc\")"},
      {"quantidade", [] { Linha l; l.quantidade = "   "; return l; }(), "quantidade com valor inválido (\"\")"},
      {"produto", [] { Linha l; l.produto = "01A3"; return l; }(), "código do produto com valor inválido (\"01A3\")"},
      {"pedido", [] { Linha l; l.pedido = "10,5"; return l; }(), "pedido com valor inválido (\"10,5\")"},
      {"mês", [] { Linha l; l.mes = "13"; return l; }(), "data de produção com valor inválido (\"18/13/2026 08:30\")"},
      {"hora", [] { Linha l; l.hora = "24"; return l; }(), "data de produção com valor inválido (\"18/03/2026 24:30\")"},
  };
  for (const auto& c : casos) {
    try {
      LeLinhaArquivoPesos(c.linha.Texto());
      ADD_FAILURE() << c.caso << ": accepted";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), c.mensagem) << c.caso;
    }
  }
  EXPECT_THROW(LeLinhaArquivoPesos(Linha().Texto().substr(0, 50)), EConvertError);  // no date at all
}

TEST(ArquivoPesosTest, TheFileOfAnOrderIsNamedByItsKey) {
  EXPECT_EQ(invoicing::NomeArquivoPesos(123), "000123.EXP");
  EXPECT_EQ(invoicing::NomeArquivoPesos(1234567), "1234567.EXP");
}

}  // namespace
}  // namespace korva::test
