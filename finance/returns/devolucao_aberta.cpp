#include "finance/returns/devolucao_aberta.h"

#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace korva::finance {
namespace {

DevolucaoAberta* g_devolucao = nullptr;

const char* const kSqlDevolucao =
    "SELECT /*PRG#4327*/ D.* FROM korva_ven.devolucao_aberta D WHERE D.ID_DEVOLUCAO_ABERTA = :ID";

// The returned products with the return's totals in every row.
const char* const kSqlItens =
    "SELECT /*PRG#4327*/ T.*,\n"
    "       SUM(NVL(T.VALOR_TOTAL, 0)) OVER () TOTAL_GERAL,\n"
    "       SUM(NVL(T.VALOR_DESCONTO, 0)) OVER () TOTAL_DESCONTO,\n"
    "       SUM(NVL(T.VALOR_DESCONTO_2, 0)) OVER () TOTAL_DESCONTO_2,\n"
    "       SUM(NVL(T.VALOR_ICMS_ST, 0)) OVER () TOTAL_VALOR_ICMS_ST,\n"
    "       SUM(NVL(T.VALOR_SOBREPRECO, 0)) OVER () DESCONTO_SOBREPRECO\n"
    "  FROM korva_ven.temp_item_pedido T\n"
    " WHERE T.ID_DEVOLUCAO_ABERTA = :ID\n"
    " ORDER BY T.ID_TEMP_ITEM_PEDIDO";

const char* const kSqlParametrosCobranca =
    "SELECT /*PRG#4327*/ P.CODIGO_INSTRUCAO_PARCIAL, P.CODIGO_INSTRUCAO_INTEGRAL, P.CODIGO_BONIFICACAO,\n"
    "       P.DEVOLUCAO_OUTRA_VENDA_S_ENVIO, P.CLASSIFICACAO_SEM_ENVIO\n"
    "  FROM korva_fin.parametros P WHERE P.CODIGO_EMPRESA = :EMPRESA";

const char* const kSqlRepresentante =
    "SELECT /*PRG#4327*/ TC.COMPOSICAO\n"
    "  FROM korva_ven.pedido P, korva_fin.representante R, korva_fin.tipo_comissao TC\n"
    " WHERE R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE AND TC.ID_TIPO_COMISSAO (+) = R.ID_TIPO_COMISSAO\n"
    "   AND P.SEQUENCIAL_PEDIDO = :PEDIDO";

// The open receivables of one order, with the columns the instruction screen lists.
const char* const kSqlTitulosAbertos =
    "SELECT /*PRG#4327*/ V.SEQUENCIAL_TITULO_RECEBER \"Chave\", V.NUMERO_TITULO \"Numero\",\n"
    "       V.CODIGO_EMPRESA \"Codigo Empresa\", V.CODIGO_ESPECIE \"Especie\", V.DESCRICAO \"Favorecido\",\n"
    "       V.DATA_VENCIMENTO \"Vencimento\", V.VALOR \"Valor\", V.ABATIMENTO, T.NUMERO_TITULO_BANCO, V.VALOR_ABERTO\n"
    "  FROM korva_fin.v_titulo_receber_aberto V, korva_fin.titulo_receber T\n"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER = V.SEQUENCIAL_TITULO_RECEBER\n"
    "   AND V.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER\n"
    "                                         FROM korva_fin.relacionamento_titulo_receber R\n"
    "                                        WHERE R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)\n"
    " ORDER BY V.DATA_VENCIMENTO";

double Numero(const data::Field& campo) { return campo.IsNull() ? 0.0 : campo.AsFloat(); }

}  // namespace

DevolucaoAberta* DevolucaoAtual() { return g_devolucao; }


void DefineDevolucaoAtual(DevolucaoAberta* devolucao) { g_devolucao = devolucao; }

void DevolucaoAberta::RemoveItem() {
  if (!itens.Active() || itens.IsEmpty()) return;
  ExecutaSQL("DELETE FROM korva_ven.temp_item_pedido WHERE ID_TEMP_ITEM_PEDIDO = :ID",
             {{"ID", itens.FieldByName("ID_TEMP_ITEM_PEDIDO").Value()}});
  ReabreCom(itens, {{"ID", Variant(id_devolucao_aberta)}});
}

std::unique_ptr<DevolucaoAberta> LeDevolucaoAberta(double id) {
  auto linha = ConsultaSQL(kSqlDevolucao, {{"ID", Variant(id)}});
  if (linha->IsEmpty())
    throw Exception("Devolução " + FormatFloat("0", id) + " não encontrada: informe a devolução a concluir.");
  auto devolucao = std::make_unique<DevolucaoAberta>();
  devolucao->id_devolucao_aberta = id;
  devolucao->tipo = linha->FieldByName("TIPO_DEVOLUCAO").AsInteger();
  devolucao->extensao = linha->FieldByName("EXTENSAO").AsInteger();
  devolucao->quebra_peso = linha->FieldByName("QUEBRA_PESO").AsInteger() == 1;
  devolucao->codigo_empresa = Numero(linha->FieldByName("CODIGO_EMPRESA"));
  devolucao->sequencial_pedido = Numero(linha->FieldByName("SEQUENCIAL_PEDIDO"));
  devolucao->sequencial_nota_saida = Numero(linha->FieldByName("SEQUENCIAL_NOTA_SAIDA"));
  devolucao->distribuicao = linha->FieldByName("DISTRIBUICAO").AsInteger();
  devolucao->codigo_cliente = Numero(linha->FieldByName("CODIGO_CLIENTE"));
  devolucao->codigo_fornecedor = Numero(linha->FieldByName("CODIGO_FORNECEDOR"));
  devolucao->valor_devolucao = Numero(linha->FieldByName("VALOR_DEVOLUCAO"));
  devolucao->sequencial_transportadora = linha->FieldByName("SEQUENCIAL_TRANSPORTADORA").Value();
  devolucao->placa_veiculo = linha->FieldByName("PLACA_VEICULO").Value();
  devolucao->numero_lacre = linha->FieldByName("NUMERO_LACRE").Value();
  devolucao->itens.SQL.SetText(kSqlItens);
  ReabreCom(devolucao->itens, {{"ID", Variant(id)}});
  devolucao->parametros_cobranca.SQL.SetText(kSqlParametrosCobranca);
  ReabreCom(devolucao->parametros_cobranca, {{"EMPRESA", Variant(devolucao->codigo_empresa)}});
  devolucao->representante.SQL.SetText(kSqlRepresentante);
  ReabreCom(devolucao->representante, {{"PEDIDO", Variant(devolucao->sequencial_pedido)}});
  devolucao->sql_titulos_abertos = kSqlTitulosAbertos;
  return devolucao;
}

void GravaResultadoDevolucao(const DevolucaoAberta& devolucao) {
  ExecutaSQL("UPDATE korva_ven.devolucao_aberta /*PRG#4327*/\n"
             "   SET ID_DEVOLUCAO_PEDIDO = :RETORNO, CONCLUIDA = :CONCLUIDA, EXECUTANDO = :EXECUTANDO\n"
             " WHERE ID_DEVOLUCAO_ABERTA = :ID",
             {{"RETORNO", devolucao.concluido && devolucao.id_devolucao_pedido != 0
                              ? Variant(devolucao.id_devolucao_pedido)
                              : Variant::Null()},
              {"CONCLUIDA", Variant(devolucao.concluido ? 1 : 0)},
              {"EXECUTANDO", Variant(devolucao.executando)},
              {"ID", Variant(devolucao.id_devolucao_aberta)}});
}

}  // namespace korva::finance
