/*
 * Turns an order's header row into the arguments of the price-table function, runs the function on
 * a query the caller owns and copies the current row into a plain struct. Between the two calls
 * the caller completes the arguments that belong to the item rather than the order. No price rule
 * is applied here: the prices leave unrounded, and the checks that compare them settle the
 * decimals themselves.
 */
#include "sales/item_validation/preco_tabela.h"

#include "platform/data/query.h"

namespace korva::sales {

namespace {

// A column the data set does not carry gives Null instead of an error, so the function simply
// receives a null argument for it.
Variant Coluna(const data::DataSet& ds, const char* nome) {
  const data::Field* f = ds.FindField(nome);
  return f == nullptr ? Variant::Null() : f->AsVariant();
}

// An absent column and a null value both become 0, which the price rules treat as no such price: a
// PRECO_LIBERADO of 0 takes the path without a released price.
double Numero(const data::DataSet& ds, const char* nome) {
  const data::Field* f = ds.FindField(nome);
  return f == nullptr || f->IsNull() ? 0.0 : f->AsFloat();
}

}  // namespace

ParametrosPrecoTabela ParametrosDoPedido(const data::DataSet& pedido) {
  ParametrosPrecoTabela p;
  p.empresa = Coluna(pedido, "CODIGO_EMPRESA");
  p.cliente = Coluna(pedido, "CODIGO_CLIENTE");
  p.condicao = Coluna(pedido, "SEQUENCIAL_CONDICAO_PAGAMENTO");
  p.data = Coluna(pedido, "DATA_EMISSAO");
  p.regiao = Coluna(pedido, "SEQUENCIAL_REGIAO_VENDA");
  p.representante = Coluna(pedido, "CODIGO_REPRESENTANTE");
  p.especie = Coluna(pedido, "ID_ESPECIE_COBRANCA");
  p.secao = Coluna(pedido, "ID_SECAO_COMERCIAL");
  return p;
}

LinhaPrecoTabela AbrePrecoTabela(data::Query& consulta, const ParametrosPrecoTabela& p) {
  consulta.Close();
  consulta.SQL.SetText(
      "SELECT /*PRG# 270*/ * FROM TABLE(korva_ven.pkg_tabela_preco.ppl_tabela_preco(:SEQ_TABELA_PRECO, :SEQ_PRODUTO,\n"
      "  :CODIGO_EMPRESA, :CODIGO_CLIENTE, :SEQ_CONDICAO_PAGAMENTO, :DATA, :SEQUENCIAL_LINHA,\n"
      "  :SEQUENCIAL_REGIAO_VENDA, :CODIGO_REPRESENTANTE, :SEQ_ESPECIE_COBRANCA, :ID_SECAO_COMERCIAL, :PESO,\n"
      "  :QUANTIDADE_PREVISTA, :SEQUENCIAL_ITEM_PEDIDO, :ID_CAMPANHA_FIFO))");
  // The names must match the fifteen placeholders of the text above; a parameter added to the SQL
  // needs its line here too.
  auto param = [&consulta](const char* nome, const Variant& valor) { consulta.ParamByName(nome).SetValue(valor); };
  param("SEQ_TABELA_PRECO", p.tabela);
  param("SEQ_PRODUTO", p.produto);
  param("CODIGO_EMPRESA", p.empresa);
  param("CODIGO_CLIENTE", p.cliente);
  param("SEQ_CONDICAO_PAGAMENTO", p.condicao);
  param("DATA", p.data);
  param("SEQUENCIAL_LINHA", p.linha);
  param("SEQUENCIAL_REGIAO_VENDA", p.regiao);
  param("CODIGO_REPRESENTANTE", p.representante);
  param("SEQ_ESPECIE_COBRANCA", p.especie);
  param("ID_SECAO_COMERCIAL", p.secao);
  param("PESO", Variant(p.peso));
  param("QUANTIDADE_PREVISTA", Variant(p.quantidadePrevista));
  param("SEQUENCIAL_ITEM_PEDIDO", p.item);
  param("ID_CAMPANHA_FIFO", p.campanha);
  consulta.Open();
  LinhaPrecoTabela linha;
  if (consulta.IsEmpty()) return linha;
  // A null flag becomes 0 and is refused later, because Valida lets only the value 1 through.
  linha.VENDA_LIBERADA = static_cast<int>(Numero(consulta, "VENDA_LIBERADA"));
  linha.PRECO_TABELA = Numero(consulta, "PRECO_TABELA");
  linha.PRECO_MINIMO = Numero(consulta, "PRECO_MINIMO");
  linha.PRECO_MINIMO_TABELA = Numero(consulta, "PRECO_MINIMO_TABELA");
  linha.PRECO_LIBERADO = Numero(consulta, "PRECO_LIBERADO");
  linha.PRECO_ACORDO = Numero(consulta, "PRECO_ACORDO");
  linha.PRECO_PROMOCAO = Numero(consulta, "PRECO_PROMOCAO");
  linha.PRECO_MAXIMO = Numero(consulta, "PRECO_MAXIMO");
  linha.TABELA_PRECO_BASE = Numero(consulta, "TABELA_PRECO_BASE");
  // Kept as a Variant because null has a meaning of its own: RegraTabela refuses a product with no
  // key in the base table, and Numero would hide that behind a 0.
  linha.SEQUENCIAL_PRODUTO_BASE = Coluna(consulta, "SEQUENCIAL_PRODUTO_BASE");
  linha.NUMERO_TABELA_BASE = Coluna(consulta, "NUMERO_TABELA_BASE");
  linha.PRECO_BASE = Numero(consulta, "PRECO_BASE");
  linha.PRECO_FIFO = Numero(consulta, "PRECO_FIFO");
  linha.PESO_MINIMO_NEGOCIADO = Numero(consulta, "PESO_MINIMO_NEGOCIADO");
  return linha;
}

}  // namespace korva::sales
