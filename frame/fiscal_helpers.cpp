/*
 * Answers the fiscal questions of the screens, mostly by opening a local query with bound
 * parameters and reading one row. Nothing is kept between calls: each query is created, read and
 * released inside its own function, and a result without rows becomes a default value instead of
 * an error. ValidaChaveAcesso uses no database; it cuts the key at fixed positions with the
 * helpers of the unnamed namespace and compares the pieces with the typed note.
 */
#include "frame/fiscal_helpers.h"

#include <cctype>

#include <fmt/format.h>

#include "frame/korva_lookups.h"
#include "frame/utils/check_digits.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"

namespace korva {
namespace {

constexpr const char* kDatabase = "Data_Base";
// Messages break lines as the host's message boxes expect.
constexpr const char* kQuebra = "\r\n";

// Positions are 1-based, as the key's layout counts them.
std::string Posicoes(const std::string& chave, size_t inicio, size_t tamanho) {
  // `inicio` must be at least 1, since 0 would wrap around and make substr throw
  // std::out_of_range. Positions 7 with length 14 give the characters at indexes 6 to 19.
  return chave.substr(inicio - 1, tamanho);
}

int PosicoesComoNumero(const std::string& chave, size_t inicio, size_t tamanho) {
  // Leading zeros vanish in the conversion, so a series stored as "001" compares equal to the
  // number 1.
  return StrToInt(Posicoes(chave, inicio, tamanho));
}

std::string PadZerosEsquerda(const std::string& texto, size_t tamanho) {
  // A text already long enough comes back whole, never cut; testing the size first also keeps the
  // unsigned subtraction from wrapping. An 11-digit CPF padded to 14 gains three zeros in front.
  return texto.size() >= tamanho ? texto : std::string(tamanho - texto.size(), '0') + texto;
}

// A list of quoted codes separated by commas: the only text spliced into a statement here.
bool ListaDeCodigos(const std::string& texto) {
  size_t i = 0;
  auto pulaBrancos = [&] {
    while (i < texto.size() && texto[i] == ' ') ++i;
  };
  // Each turn takes one quoted code and the blanks around it, then needs the end of the text or a
  // comma. "'DE', 'FE'" passes in two turns; "'DE'," fails because the turn after the comma finds
  // no opening quote.
  for (;;) {
    pulaBrancos();
    if (i >= texto.size() || texto[i] != '\'') return false;
    const size_t inicio = ++i;
    while (i < texto.size() && std::isalnum(static_cast<unsigned char>(texto[i]))) ++i;
    // An empty code ('') is refused here, and so is a code holding anything but letters and
    // digits, because the scan stops before the closing quote.
    if (i == inicio || i >= texto.size() || texto[i] != '\'') return false;
    ++i;
    pulaBrancos();
    if (i == texto.size()) return true;
    if (texto[i] != ',') return false;
    ++i;
  }
}

}  // namespace

void AtivaCampoDiferimento(const std::string& codigoSituacaoTributaria, TDBEdit& edit, int flag) {
  // With -1 and an empty code there is no lookup: the flag stays -1 and falls through to the
  // disabling branch.
  if (flag == -1 && !codigoSituacaoTributaria.empty()) {
    const Variant diferimento = BuscaValor("Korva_fis.Situacao_Tributaria", "diferimento",
                                           "codigo_situacao_tributaria", "", Variant(codigoSituacaoTributaria));
    if (diferimento.IsNull())
      throw EConvertError("Could not convert variant of type (Null) into type (Integer)");
    flag = diferimento.AsInteger();
  }
  if (flag == 1) {
    edit.Enabled = true;
    edit.Color = clWhite;
    return;
  }
  edit.Enabled = false;
  // The zero goes to the data field behind the edit; an edit bound to no field is just disabled
  // and repainted.
  if (edit.Field() != nullptr) edit.Field()->SetAsInteger(0);
  edit.Color = clMenu;
}

Variant RetornaOperacaoSTDief(const std::string& tiposNatureza, double codigoNatureza, double valorImposto) {
  // The list is spliced into the statement because one bound parameter holds one value and cannot
  // stand for a whole IN list. The check must therefore stay ahead of the concatenation.
  if (!ListaDeCodigos(tiposNatureza))
    throw EDatabaseError("Lista de tipos de natureza inválida: " + tiposNatureza);
  data::Query query(kDatabase);
  query.SQL.SetText(
      " SELECT decode(:p_valorImposto, 0, o.operacao_st_dief_sem, o.operacao_st_dief) operacao_st_dief "
      "FROM korva_mat.natureza_operacao o WHERE o.tipo_natureza in (" +
      tiposNatureza + ")" + " AND o.codigo_natureza_operacao = :p_codigo_natureza");
  // The database's decode picks the column from this value: 0 selects operacao_st_dief_sem, while
  // 12.5 selects operacao_st_dief. If several rows match, the first one answers.
  query.ParamByName("p_valorImposto").SetAsFloat(valorImposto);
  query.ParamByName("p_codigo_natureza").SetAsFloat(codigoNatureza);
  query.Open();
  if (query.IsEmpty()) return Variant::Null();
  return query.FieldByName("OPERACAO_ST_DIEF").AsVariant();
}

int ProdutoTributacaoMonofasica(const std::string& tipo, double sequencialProduto) {
  data::Query query(kDatabase);
  query.SQL.SetText(
      "select korva_ven.pkg_produto_origem_combustivel.produto_tributacao_monofasica(:sequencial_produto, :tipo) "
      "as tributacao_monofasica from korva.dual");
  query.ParamByName("sequencial_produto").SetAsFloat(sequencialProduto);
  query.ParamByName("tipo").SetAsString(tipo);
  query.Open();
  if (query.IsEmpty()) return 0;
  return query.FieldByName("TRIBUTACAO_MONOFASICA").AsInteger();
}

std::string UnidadeTributavelProduto(double sequencialProduto) {
  data::Query query(kDatabase);
  // This is an inner join, so a product without a fiscal classification yields no row and ends as
  // the empty string, just like an unknown product.
  query.SQL.SetText(
      "select cf.unidade_tributavel "
      "  from korva_fis.classificacao_fiscal cf, korva_ven.produto p "
      " where cf.id_classificacao_fiscal = p.id_classificacao_fiscal "
      "   and p.sequencial_produto = :sequencial_produto");
  query.ParamByName("sequencial_produto").SetAsFloat(sequencialProduto);
  query.Open();
  return query.IsEmpty() ? std::string() : query.FieldByName("UNIDADE_TRIBUTAVEL").AsString();
}

int SomaIPIBaseICMS(const std::string& codigoProduto, double sequencialCategoriaPedido, double codigoCliente) {
  data::Query query(kDatabase);
  // The same select turns the product code into the sequencial_produto that the package function
  // needs, so no separate lookup of the product is made first.
  query.SQL.SetText(
      "select p.sequencial_produto, "
      "       korva_mat.pkg_item_nota_servico.soma_ipi_base_calculo_icms(:sequencial_categoria_pedido, "
      ":codigo_cliente, p.sequencial_produto) as soma_ipi_base_calculo_icms "
      "  from korva_ven.produto p "
      " where p.codigo_produto = :codigo_produto");
  query.ParamByName("sequencial_categoria_pedido").SetAsFloat(sequencialCategoriaPedido);
  query.ParamByName("codigo_cliente").SetAsFloat(codigoCliente);
  query.ParamByName("codigo_produto").SetAsString(codigoProduto);
  query.Open();
  if (query.IsEmpty()) return 0;
  return query.FieldByName("SOMA_IPI_BASE_CALCULO_ICMS").AsInteger();
}

bool CNPJValido(const std::string& cnpj) {
  data::Query query(kDatabase);
  query.SQL.SetText("select /*PRG#4370*/ korva_mat.cnpj(:cnpj) \"valido\" from dual");
  query.ParamByName("cnpj").SetAsString(cnpj);
  query.Open();
  const std::string valido = query.IsEmpty() ? std::string() : query.Fields(0).AsString();
  // Only the answer "N" refuses the text; any other answer, or no row, counts as acceptance. The
  // placeholder is tested last, so the query runs for it as well.
  return valido != "N" && cnpj != "99.999.999/9999-99";
}

bool TributacaoMonofasica(const std::string& cst) {
  data::Query query(kDatabase);
  query.SQL.BeginUpdate();
  query.SQL.Add("select st.tributacao_monofasica ");
  query.SQL.Add("  from korva_fis.situacao_tributaria st ");
  // Rows whose flag is Null or not 1 are filtered out here, so below, finding a row already means
  // that the situation is flagged.
  query.SQL.Add(" where nvl(st.tributacao_monofasica,0) = 1 ");
  query.SQL.Add("   and st.codigo_situacao_tributaria   = :codigo_situacao_tributaria");
  query.SQL.EndUpdate();
  query.ParamByName("codigo_situacao_tributaria").SetAsString(cst);
  query.Open();
  if (query.IsEmpty() || cst.size() < 3) return false;
  // "061" gives "61" and then 61, which is accepted. An ending that is not a number becomes 0,
  // which matches none of the four values, so it yields false instead of raising.
  const int final = StrToIntDef(cst.substr(cst.size() - 2), 0);
  return final == 2 || final == 15 || final == 53 || final == 61;
}

std::string RegiaoUFCliente(double codigoCliente) {
  data::Query query(kDatabase);
  query.SQL.BeginUpdate();
  query.SQL.Add("Select uf ");
  query.SQL.Add(" from Korva_Fin.Cliente ");
  query.SQL.Add(" where codigo_cliente = :codigo_cliente ");
  query.SQL.EndUpdate();
  query.ParamByName("codigo_cliente").SetAsFloat(codigoCliente);
  query.Open();
  const std::string uf = query.IsEmpty() ? std::string() : query.FieldByName("UF").AsString();
  // A state made of blanks counts as none and returns before the second query. The trimmed copy
  // serves this test alone; `uf` is bound below as it was read.
  if (Trim(uf).empty()) return {};

  data::Query regiao(kDatabase);
  regiao.SQL.BeginUpdate();
  regiao.SQL.Add("Select codigo_regiao_uf ");
  regiao.SQL.Add("  from korva_mat.estado ");
  regiao.SQL.Add(" where uf = :uf ");
  regiao.SQL.EndUpdate();
  regiao.ParamByName("uf").SetAsString(uf);
  regiao.Open();
  return regiao.IsEmpty() ? std::string() : regiao.FieldByName("CODIGO_REGIAO_UF").AsString();
}

std::string ValidaChaveAcesso(const std::string& chave, int codigoEstado, const std::string& cnpjCpfEmitente,
                              TDateTime dataEmissao, int modelo, int serie, int numero,
                              const std::string& cnpjCpfOutraParte) {
  // The length must be tested first: the slices below reach position 44 and rely on it.
  if (chave.size() != 44) return std::string("Chave de Acesso deve possuir 44 dígitos") + kQuebra;
  // The check digit is computed over the first 43 characters and compared as text with the last
  // one. A key failing here returns at once, before its parts are compared with the note.
  if (Modulo11(Posicoes(chave, 1, 43), 9, false) != Posicoes(chave, 44, 1)) return std::string("Chave de Acesso Inválida!") + kQuebra;
  if (cnpjCpfEmitente.empty()) return {};

  const DateParts emissao = DecodeDate(dataEmissao);
  // Every mismatch adds its own line, so the user sees all the differences in one message; if it
  // stays empty, the key agrees.
  std::string linhas;
  if (PosicoesComoNumero(chave, 1, 2) != codigoEstado) linhas += std::string("   Estado inválido") + kQuebra;
  // Month and year are compared as two-digit text, hence the zero padding. A note issued in March
  // 2024 needs "24" at positions 3 and 4 and "03" at 5 and 6.
  if (Posicoes(chave, 5, 2) != fmt::format("{:02d}", emissao.month)) linhas += std::string("   Mês Inválido") + kQuebra;
  if (Posicoes(chave, 3, 2) != fmt::format("{:02d}", emissao.year % 100)) linhas += std::string("   Ano Inválido") + kQuebra;
  // Notes issued through the tax authority (series 890 to 899) carry another document number.
  const bool serieAvulsa = serie >= 890 && serie <= 899;
  const std::string cnpjChave = Posicoes(chave, 7, 14);
  // The line is added only when all the conditions hold: the key carries neither the issuer's
  // number, padded to 14, nor the other party's, the other party was given, and the series lies
  // outside 890 to 899.
  if (cnpjChave != PadZerosEsquerda(cnpjCpfEmitente, 14) && !cnpjCpfOutraParte.empty() &&
      cnpjChave != cnpjCpfOutraParte && !serieAvulsa)
    linhas += std::string("   CNPJ/CPF inválido") + kQuebra;
  if (PosicoesComoNumero(chave, 21, 2) != modelo) linhas += std::string("   Modelo inválido") + kQuebra;
  if (PosicoesComoNumero(chave, 23, 3) != serie) linhas += std::string("   Série inválida") + kQuebra;
  // Nine digits reach 999999999 at most, which fits in a 32-bit int.
  if (PosicoesComoNumero(chave, 26, 9) != numero) linhas += std::string("   Número inválido") + kQuebra;
  if (linhas.empty()) return {};
  return "Divergencia entre Chave de Acesso e Informação Digitada na Nota: " + std::string(kQuebra) + linhas +
         "Por Favor Corrija a Informação e Tente Novamente!";
}

}  // namespace korva
