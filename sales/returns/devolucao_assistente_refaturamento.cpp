// The goods-return wizard's re-invoicing order (page 4): the order record Q_Pedido that the
// returns order entry edits, with its insert defaults and the checks run before each post, and
// the moves of the returned order's expedited boxes to it (page 8).
#include "finance/returns/devolucao_aberta.h"
#include "finance/returns/pecas_devolucao.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/data/transaction.h"
#include "platform/ui/dialogs.h"
#include "sales/expedited_transfer/f_devolucao_exportacao_produtos_manual.h"
#include "sales/expedited_transfer/f_exportacao_produtos_expedidos.h"
#include "sales/returns/f_devolucao_digitacao_pedido.h"
#include "sales/returns/f_devolucao_mercadoria_assistente.h"

namespace korva::sales {
namespace {

using namespace finance;

// One select per kind of order: without a sales team, and with one.
#define KORVA_PEDIDO_DEVOLUCAO_COLUNAS(EQUIPE_CODIGO, EQUIPE_DESCRICAO)                                          \
  "SELECT P.*, TRUNC(P.DATA_EMISSAO) EMISSAO, NVL(RV.NOME, RV.DESCRICAO) REGIAO_VENDA,\n"                       \
  "       ENC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, C.CGC CGC_CLIENTE, ENC.FANTASIA NOME_FANTASIA_CLIENTE,\n" \
  "       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.SEQUENCIAL_SITUACAO_CLIENTE, C.SEQUENCIAL_TABELA_PRECO TABELA_CLIENTE,\n" \
  "       SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE, TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO,\n"      \
  "       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,\n"                            \
  "       ENR.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE, R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE,\n"        \
  "       NVL(R.NOME_FANTASIA, ENR.FANTASIA) NOME_FANTASIA_REPRESENTANTE, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,\n" \
  "       CAT.DESCRICAO DESCRICAO_CATEGORIA, ROM.NUMERO_LACRE, EMP.RAZAO_SOCIAL,\n"                              \
  "       SEC.DESCRICAO DESCRICAO_SECAO_COMERCIAL, C.PERCENTUAL_LIMITE_PEDIDO,\n" EQUIPE_CODIGO                   \
  " CODIGO_EQUIPE_VENDA, " EQUIPE_DESCRICAO " DESCRICAO_EQUIPE_VENDA,\n"                                          \
  "       NVL((SELECT SUM(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN IT.QUANTIDADE * PR.PESO_LIQUIDO * IT.VALOR_UNITARIO\n" \
  "                            ELSE IT.QUANTIDADE * IT.VALOR_UNITARIO END)\n"                                      \
  "              FROM korva_ven.item_pedido IT, korva_ven.produto PR\n"                                          \
  "             WHERE PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO AND IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) VALOR_TOTAL,\n" \
  "       NVL((SELECT MAX(ECR.PEDIDO_MINIMO) FROM korva_fin.especie_cobranca_repres ECR\n"                        \
  "             WHERE ECR.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"                                        \
  "               AND ECR.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,\n"                      \
  "       (SELECT COUNT(*) FROM korva_ven.item_pedido IT WHERE IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIA_ITENS,\n" \
  "       (SELECT COUNT(*) FROM korva_mat.nota_saida NS WHERE NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) NOTA_SAIDA,\n" \
  "       NVL((SELECT SUM(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'P' THEN IT.QUANTIDADE ELSE PR.PESO_LIQUIDO * IT.QUANTIDADE END)\n" \
  "              FROM korva_ven.item_pedido IT, korva_ven.produto PR\n"                                          \
  "             WHERE PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO AND IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) PESO\n" \
  "  FROM korva_ven.PEDIDO P\n"                                                                                  \
  "  JOIN korva_fin.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"                        \
  "  JOIN korva_fin.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"                                          \
  "  JOIN korva_ven.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO\n"                 \
  "  JOIN korva_ven.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO\n" \
  "  JOIN korva_ven.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"    \
  "  LEFT JOIN korva_fin.SITUACAO_CLIENTE SC ON SC.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n" \
  "  LEFT JOIN korva_fin.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"                \
  "  LEFT JOIN korva_ven.ENTIDADE ENR ON ENR.ID_ENTIDADE = R.ID_ENTIDADE\n"                                       \
  "  LEFT JOIN korva_ven.ENTIDADE ENC ON ENC.ID_ENTIDADE = C.ID_ENTIDADE\n"                                       \
  "  LEFT JOIN korva_ven.ROMANEIO ROM ON ROM.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"                       \
  "  LEFT JOIN korva_fin.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = P.SEQUENCIAL_REGIAO_VENDA\n"             \
  "  LEFT JOIN korva_fis.EMPRESA EMP ON EMP.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"                                 \
  "  LEFT JOIN korva_ven.SECAO_COMERCIAL SEC ON SEC.ID_SECAO_COMERCIAL = P.ID_SECAO_COMERCIAL\n"

// The halves of the union exclude each other by ID_EQUIPE_VENDA, so an order comes back once.
// SITUACAO_PEDIDO is 'C' with at least one item and a total that reaches the minimum: two items
// worth 150 against a minimum of 100 give 'C', while no items give 'E' even when the minimum is 0.
// CONDICAO_PEDIDO tests the invoice first, so an invoiced order on a load list is 'FATURADO'.
// Items measured in 'U' are priced by weight: 10 units of net weight 2 at 5.00 add 100.00. The NVL
// on SITUACAO keeps orders whose situation is null.
const char* const kSqlPedido =
    "SELECT /* PRG #5123 */ X.*,\n"
    "       CASE WHEN X.QUANTIA_ITENS > 0 AND X.VALOR_TOTAL >= X.PEDIDO_MINIMO THEN 'C' ELSE 'E' END SITUACAO_PEDIDO,\n"
    "       CASE WHEN X.NOTA_SAIDA > 0 THEN 'FATURADO' WHEN X.SEQUENCIAL_ROMANEIO IS NULL THEN 'ABERTO'\n"
    "            ELSE 'EXPEDIDO' END CONDICAO_PEDIDO,\n"
    "       SUM(X.VALOR_TOTAL) OVER () VALOR_TOTAL_GERAL, SUM(X.PESO) OVER () TOTAL_PESO,\n"
    "       COUNT(*) OVER () TOTAL_PEDIDO\n"
    "  FROM (" KORVA_PEDIDO_DEVOLUCAO_COLUNAS("       ''", "''")
    " WHERE P.ID_EQUIPE_VENDA IS NULL AND P.SEQUENCIAL_PEDIDO > 0 AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "        UNION ALL\n" KORVA_PEDIDO_DEVOLUCAO_COLUNAS("       EV.CODIGO_EQUIPE_VENDA", "EV.DESCRICAO")
    "  JOIN korva_ven.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA\n"
    " WHERE P.SEQUENCIAL_PEDIDO > 0 AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) X\n"
    " WHERE NVL(X.SITUACAO, 'X') <> 'C'";

#undef KORVA_PEDIDO_DEVOLUCAO_COLUNAS

// Writes just the columns named here. The descriptions and totals that kSqlPedido adds, and other
// fields set on the row but not listed, stay in memory. Missing discounts become 0 and a missing
// client order number becomes 'S/N'. The key must already be in the row, put there by
// Q_PedidoAfterInsert.
const char* const kSqlInserePedido =
    "INSERT INTO korva_ven.PEDIDO /* PRG #5123 */\n"
    "  (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, DATA_EMISSAO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE,\n"
    "   SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_REPRESENTANTE, DATA_CHEGADA,\n"
    "   DESCONTO_PROMOCIONAL, DESCONTO_CONCEDIDO, DESCONTO_DUPLICATA, DESCONTO_ESPECIAL, PEDIDO_CLIENTE, OBSERVACAO,\n"
    "   OBSERVACAO_NOTA, USUARIO_DIGITACAO, FORMA_PEDIDO, ID_ESPECIE_COBRANCA, SITUACAO, MERCADO, ORDEM_CARREGAMENTO,\n"
    "   SEQUENCIAL_REGIAO_VENDA, DATA_CANCELAMENTO, DATA_ENTREGA, ID_SECAO_COMERCIAL, ID_EQUIPE_VENDA)\n"
    "VALUES (:SEQUENCIAL_PEDIDO, :NUMERO_PEDIDO, :CODIGO_EMPRESA, :DATA_EMISSAO, :SEQUENCIAL_CATEGORIA_PEDIDO,\n"
    "   :CODIGO_CLIENTE, :SEQUENCIAL_TABELA_PRECO, :SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_REPRESENTANTE,\n"
    "   :DATA_CHEGADA, NVL(:DESCONTO_PROMOCIONAL, 0), NVL(:DESCONTO_CONCEDIDO, 0), NVL(:DESCONTO_DUPLICATA, 0),\n"
    "   NVL(:DESCONTO_ESPECIAL, 0), NVL(:PEDIDO_CLIENTE, 'S/N'), :OBSERVACAO, :OBSERVACAO_NOTA, :USUARIO_DIGITACAO,\n"
    "   :FORMA_PEDIDO, :ID_ESPECIE_COBRANCA, :SITUACAO, :MERCADO, :ORDEM_CARREGAMENTO, :SEQUENCIAL_REGIAO_VENDA,\n"
    "   :DATA_CANCELAMENTO, :DATA_ENTREGA, :ID_SECAO_COMERCIAL, :ID_EQUIPE_VENDA)";

// The OLD_ parameter finds the row by the key it had when it was read. The key, NUMERO_PEDIDO,
// CODIGO_EMPRESA and SITUACAO are not in the SET list, so editing them in the row doesn't change
// the stored order. A null MERCADO falls back to 'I' here, whereas the insert stores what the row
// holds.
const char* const kSqlAlteraPedido =
    "UPDATE korva_ven.PEDIDO /* PRG #5123 */\n"
    "   SET DATA_EMISSAO = :DATA_EMISSAO, SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO,\n"
    "       CODIGO_CLIENTE = :CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO,\n"
    "       SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE,\n"
    "       COMISSAO = NVL(:COMISSAO, 0), DATA_CHEGADA = :DATA_CHEGADA, SEQUENCIAL_COTA = :SEQUENCIAL_COTA,\n"
    "       SEQUENCIAL_REDESPACHO = :SEQUENCIAL_REDESPACHO, DESCONTO_PROMOCIONAL = NVL(:DESCONTO_PROMOCIONAL, 0),\n"
    "       DESCONTO_CONCEDIDO = NVL(:DESCONTO_CONCEDIDO, 0), DESCONTO_DUPLICATA = NVL(:DESCONTO_DUPLICATA, 0),\n"
    "       DESCONTO_ESPECIAL = NVL(:DESCONTO_ESPECIAL, 0), PEDIDO_CLIENTE = NVL(:PEDIDO_CLIENTE, 'S/N'),\n"
    "       PREFERENCIA_FATURAMENTO = :PREFERENCIA_FATURAMENTO, MERCADO = NVL(:MERCADO, 'I'),\n"
    "       OBSERVACAO = :OBSERVACAO, OBSERVACAO_NOTA = :OBSERVACAO_NOTA, VALOR_FRETE = :VALOR_FRETE,\n"
    "       CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO, CODIGO_NATUREZA_REMESSA = :CODIGO_NATUREZA_REMESSA,\n"
    "       USUARIO_DIGITACAO = :USUARIO_DIGITACAO, FORMA_PEDIDO = :FORMA_PEDIDO, ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA,\n"
    "       SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA, DATA_CANCELAMENTO = :DATA_CANCELAMENTO,\n"
    "       DATA_ENTREGA = :DATA_ENTREGA, ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL, ID_EQUIPE_VENDA = :ID_EQUIPE_VENDA\n"
    " WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO";

// Names the order row alone; the order's items are not part of this statement.
const char* const kSqlExcluiPedido =
    "DELETE FROM korva_ven.PEDIDO /* PRG #5123 */ WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO";

// Both status columns start at 0, and both dates come from the database clock, not from the
// workstation.
const char* const kSqlOcorrenciaPedido =
    "begin /* PRG #5123 */\n"
    "  insert into korva_ven.ocorrencia_pedido (id_ocorrencia_pedido, sequencial_pedido, codigo_empresa,\n"
    "    data_ult_alteracao, status_pedido, usuario_ult_alt_pedido, status_faturamento, DATA_PEDIDO)\n"
    "  values (:id_ocorrencia_pedido, :sequencial_pedido, :codigo_empresa, SysDate, 0, :usuario_ult_alt_pedido, 0,\n"
    "    SysDate);\n"
    "end;";

// Leads from an order inside a distribution to the distribution's own order and its invoice:
// ip.sequencial_pedido is the order asked about, d.sequencial_pedido the one returned. The EXISTS
// keeps only distribution orders that already have receivable titles, which is what
// PedidoTitulosInstrucao needs. A distribution order with two invoices gives two rows, and the
// callers read the first.
const char* const kSqlPedidoAgrupado =
    "SELECT /* PRG #5123 */ d.sequencial_pedido, n.sequencial_nota_saida, n.nota_saida, n.valor_total\n"
    "  FROM korva_ven.distribuicao_pedido d, korva_ven.item_distribuicao_pedido ip, korva_mat.nota_saida n\n"
    " WHERE ip.id_distribuicao_pedido = d.id_distribuicao_pedido AND n.sequencial_pedido = d.sequencial_pedido\n"
    "   AND ip.sequencial_pedido = :sequencial_pedido\n"
    "   AND EXISTS (SELECT 1 FROM korva_fin.relacionamento_titulo_receber r, korva_fin.titulo_receber t\n"
    "                WHERE t.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
    "                  AND r.sequencial_pedido = d.sequencial_pedido)";

// The current user's sales teams, with their number.
const char* const kSqlEquipesUsuario =
    "SELECT /*PRG# 0263*/ EQP.ID_EQUIPE_VENDA, EQP.CODIGO_EQUIPE_VENDA, EQP.DESCRICAO,\n"
    "       COUNT(DISTINCT EQP.ID_EQUIPE_VENDA) OVER() QTDE_EQP\n"
    "  FROM korva_ven.EQUIPE_VENDA EQP, korva_ven.EQUIPE_VENDA_USUARIO EVU\n"
    " WHERE EVU.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA AND EVU.USERNAME = USER";

// Null reads as 0, so one comparison covers both an unfilled field and a zero.
double Numero(const data::Field& campo) { return campo.IsNull() ? 0.0 : campo.AsFloat(); }

// Doesn't return: Abort raises the silent exception once the message is closed, which stops the
// post. Code after a call can therefore assume that the check passed.
void Recusa(const std::string& mensagem, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, {mbOK});
  Abort();
}

// Only the presence of a row counts, which is why the selects passed in ask for a constant. A
// comparison with a null parameter matches nothing in SQL, so an unfilled field normally answers
// false.
bool Existe(const std::string& sql, const ParametrosSQL& parametros) {
  return !ConsultaSQL(sql, parametros)->IsEmpty();
}

}  // namespace

// Has to run before the pages use Q_Pedido, StoredProc1 or Q_PedidoAgrupado, because their SQL,
// parameters and events are set up here.
void TF_DevolucaoMercadoriaAssistente::MontaDadosPedido() {
  Q_Pedido.Name = "Q_Pedido";
  Q_Pedido.SQL.SetText(kSqlPedido);
  UPD_Pedido.Name = "UPD_Pedido";
  UPD_Pedido.InsertSQL.SetText(kSqlInserePedido);
  UPD_Pedido.ModifySQL.SetText(kSqlAlteraPedido);
  UPD_Pedido.DeleteSQL.SetText(kSqlExcluiPedido);
  // The select joins many tables and adds computed columns, so changes are written through the
  // three statements of UPD_Pedido instead of through the select itself.
  Q_Pedido.SetUpdateObject(&UPD_Pedido);
  // With cached updates a post stays in memory until the updates are applied. The checks before
  // the post thus run ahead of any write to the order table.
  Q_Pedido.SetCachedUpdates(true);
  // The insert event supplies the number and the defaults; the event before the post holds the
  // checks, and stops the post by raising.
  Q_Pedido.AfterInsert = [this](data::DataSet& d) { Q_PedidoAfterInsert(d); };
  Q_Pedido.BeforePost = [this](data::DataSet& d) { Q_PedidoBeforePost(d); };
  // Display formats are set at each opening, when the fields exist. A column that isn't found is
  // skipped, so changing the select costs no more than its formatting.
  Q_Pedido.AfterOpen = [](data::DataSet& d) {
    for (const char* campo : {"VALOR_TOTAL", "VALOR_TOTAL_GERAL"})
      if (data::Field* f = d.FindField(campo)) f->DisplayFormat = ",0.00";
    if (data::Field* f = d.FindField("TOTAL_PESO")) f->DisplayFormat = ",0.0";
  };
  DS_Pedido.SetDataSet(&Q_Pedido);
  I_OcorrenciaPedido.Name = "I_OcorrenciaPedido";
  I_OcorrenciaPedido.SQL.SetText(kSqlOcorrenciaPedido);
  StoredProc1.Name = "StoredProc1";
  // The parameter names must match those that B_GerarPedidoClick fills in. The last one is the
  // output that brings back the id of the new return.
  StoredProc1.StoredProcName = "KORVA_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO";
  StoredProc1.CreateParam(data::ftFloat, "P_SEQUENCIAL_PEDIDO", data::ptInput);
  StoredProc1.CreateParam(data::ftFloat, "P_SEQUENCIAL_NOTA_SAIDA", data::ptInput);
  StoredProc1.CreateParam(data::ftFloat, "P_CODIGO_MOTIVO_DEVOLUCAO", data::ptInput);
  StoredProc1.CreateParam(data::ftString, "P_TIPO_DEVOLUCAO", data::ptInput);
  StoredProc1.CreateParam(data::ftFloat, "P_SEQUENCIAL_PEDIDO_ABATIMENTO", data::ptInput);
  StoredProc1.CreateParam(data::ftFloat, "P_ID_DEVOLUCAO_PEDIDO", data::ptOutput);
  Q_PedidoAgrupado.Name = "Q_PedidoAgrupado";
  Q_PedidoAgrupado.SQL.SetText(kSqlPedidoAgrupado);
}

void TF_DevolucaoMercadoriaAssistente::b_PedidoClick(TObject* /*Sender*/) {
  // Run whether the entry ends well or raises, so the page's buttons move on in both cases.
  const auto botoes = [this] {
    SpeedButton16->Enabled = false;
    SpeedButton15->Enabled = true;
  };
  try {
    // The query is opened on the returned order before the entry form receives it, so the new
    // record is started on an open query.
    ReabreCom(Q_Pedido, {{"SEQUENCIAL_PEDIDO", Variant(Devolucao().sequencial_pedido)}});
    // List 0 gathers the order numbers that Q_PedidoBeforePost adds. Without this, numbers from an
    // earlier entry would still be there.
    LimpaClausulaIn(0);
    auto entrada = CreateForm<TF_DevolucaoDigitacaoPedido>(*this);
    entrada->NovoRegistro(Q_Pedido);
  } catch (...) {
    botoes();
    throw;
  }
  botoes();
}

// Fills in the new row as soon as it is inserted, before the user types. The key is also kept in
// pedido, because SpeedButton22Click later takes it as the destination of the boxes.
void TF_DevolucaoMercadoriaAssistente::Q_PedidoAfterInsert(data::DataSet& DataSet) {
  const DevolucaoAberta& devolucao = Devolucao();
  // A company may name its own order sequence; when the parameter is null or empty, the common one
  // is used.
  const Variant nome = BuscaValor("korva_ven.parametros", "sq_pedido /* PRG #5123 */", "codigo_empresa", "",
                                  Variant(devolucao.codigo_empresa));
  const std::string sequencia = nome.IsNullOrEmpty() ? "Korva_Ven.SQ_Pedido" : nome.AsString();
  // Drawn at the insert and not at the save, so that the occurrence record below can already carry
  // it. A sequence doesn't take values back, so an abandoned order leaves a gap in the numbering.
  pedido = ProximoValorSequencia(sequencia);
  DataSet.FieldByName("SEQUENCIAL_PEDIDO").SetValue(Variant(pedido));
  // The number starts out equal to the key, as text without decimals or separators: 12345.0
  // becomes "12345".
  DataSet.FieldByName("NUMERO_PEDIDO").SetAsString(FormatFloat("0", pedido));
  DataSet.FieldByName("CODIGO_EMPRESA").SetValue(Variant(devolucao.codigo_empresa));
  DataSet.FieldByName("USUARIO_DIGITACAO").SetAsString(UsuarioAtual());
  DataSet.FieldByName("MERCADO").SetAsString("I");
  DataSet.FieldByName("SITUACAO").SetAsString("A");
  // Both dates start as today without a time part, and both can be changed before the post.
  DataSet.FieldByName("DATA_CHEGADA").SetAsDateTime(Date());
  DataSet.FieldByName("DATA_EMISSAO").SetAsDateTime(Date());
  DataSet.FieldByName("PERCENTUAL_FATURAMENTO").SetAsString("0");
  DataSet.FieldByName("PERCENTUAL_RECEBIMENTO").SetAsString("0");
  DataSet.FieldByName("ORDEM_CARREGAMENTO").SetValue(Variant(0));
  // An unset option counts as 0. The occurrence record is written for the value 1 and for no
  // other.
  const Variant controla = ValorConfig("controla_numeracao_pedido");
  v_controla_numeracao_pedido = controla.IsNullOrEmpty() ? 0 : static_cast<int>(controla.AsDouble());
  if (v_controla_numeracao_pedido == 1) {
    // Drawn before the insert because the record and its entry among the return's pieces need the
    // same id.
    const double ocorrencia = ProximoValorSequencia("KORVA_VEN.SQ_OCORRENCIA_PEDIDO");
    I_OcorrenciaPedido.ParamByName("id_ocorrencia_pedido").SetValue(Variant(ocorrencia));
    I_OcorrenciaPedido.ParamByName("sequencial_pedido").SetValue(Variant(pedido));
    I_OcorrenciaPedido.ParamByName("codigo_empresa").SetValue(Variant(devolucao.codigo_empresa));
    I_OcorrenciaPedido.ParamByName("usuario_ult_alt_pedido").SetAsString(UsuarioAtual());
    // Written at once, a piece of the return: the order may never be saved.
    data::Transaction gravacao(data::DatabaseByName("Data_Base"));
    // The insert and the piece entry share one commit, so an occurrence is not left in the
    // database without the return knowing about it.
    I_OcorrenciaPedido.ExecSQL();
    RegistraPecaDevolucao(TipoPeca::Ocorrencia, ocorrencia);
    gravacao.Commit();
  }
}

// Checks the row in numbered steps, and the first refusal raises, so a step runs only when those
// before it let the row pass. Several steps also complete the row, replacing codes the user typed
// with the keys that are saved. That makes the order matter: step 11 reads the region which step 5
// may have filled in. Agent, client and company are read once at the top, so a step that changed
// those fields would not be noticed further down.
void TF_DevolucaoMercadoriaAssistente::Q_PedidoBeforePost(data::DataSet& DataSet) {
  // The entry form may be absent. The filter is then empty and the form's options count as off, so
  // the steps below test this pointer before they use it.
  TF_DevolucaoDigitacaoPedido* entrada = F_DevolucaoDigitacaoPedido;
  // "E" asks for a sales team in step 6 and "R" for an agent of the region in step 11. With
  // another value the team is cleared and the region is not checked.
  const std::string filtro = entrada != nullptr ? entrada->vFiltro_digitacao_pedido : std::string();
  const Variant representante = DataSet.FieldByName("CODIGO_REPRESENTANTE").Value();
  const Variant cliente = DataSet.FieldByName("CODIGO_CLIENTE").Value();
  const Variant empresa = DataSet.FieldByName("CODIGO_EMPRESA").Value();
  const std::string usuario = UsuarioAtual();
  // 1. How the agent sells by default.
  const Variant venda = BuscaValor("korva_fin.REPRESENTANTE", "VENDA_PADRAO", "CODIGO_REPRESENTANTE", "", representante);
  // Written at each post, so a value entered by hand gives way to the agent's default.
  DataSet.FieldByName("FORMA_PEDIDO").SetAsString(VarToStr(venda));
  // 2. Another order of the client today.
  if (DataSet.State() == data::dsInsert &&
      Existe("SELECT 1 FROM korva_ven.PEDIDO WHERE CODIGO_CLIENTE = :c AND TRUNC(DATA_EMISSAO) = TRUNC(:d)",
             {{"c", cliente}, {"d", Variant::FromDate(DataServidor())}}) &&
      MessageDlg("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    Abort();
  // 3. A client blocked by its latest block record.
  const Variant bloqueio = ValorSQL(
      "SELECT H.TIPO FROM korva_fin.HISTORICO_BLOQUEIO_CLIENTE H WHERE H.CODIGO_CLIENTE = :c AND H.DATA = "
      "(SELECT MAX(H2.DATA) FROM korva_fin.HISTORICO_BLOQUEIO_CLIENTE H2 WHERE H2.CODIGO_CLIENTE = :c)",
      {{"c", cliente}});
  // Only the latest record decides. A client with a 'B' on the 3rd and another type on the 10th
  // passes, and so does one without any history, because the empty result is not "B".
  if (VarToStr(bloqueio) == "B") Recusa("Não é possível realizar esta operação com um Cliente Bloqueado!", mtError);
  // 4. The client is the agent's.
  if (!Existe("SELECT 1 FROM korva_fin.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = :c AND CODIGO_REPRESENTANTE = :r",
              {{"c", cliente}, {"r", representante}}))
    Recusa("Esse Cliente não é desse Representante!", mtError);
  // 5. The sales region, by default the client's.
  if (Numero(DataSet.FieldByName("SEQUENCIAL_REGIAO_VENDA")) == 0) {
    // Reached when the region is null or 0. A client without a region leads to a message, not a
    // refusal: the post goes on with the field as it was. Under filter "R", a region left null
    // then fails in step 11, where it matches no row.
    const Variant regiao = BuscaValor("korva_fin.CLIENTE", "SEQUENCIAL_REGIAO_VENDA", "CODIGO_CLIENTE", "", cliente);
    if (regiao.IsNullOrEmpty())
      MessageDlg(" Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou "
                 "informe uma região \r na tela de seleção de pedidos.",
                 mtInformation, {mbOK});
    else
      DataSet.FieldByName("SEQUENCIAL_REGIAO_VENDA").SetValue(regiao);
  }
  // 6. The sales team.
  if (filtro != "E") {
    // Clears a team the row may still carry. The saved order then belongs to the first half of
    // kSqlPedido, the one for orders without a team.
    DataSet.FieldByName("ID_EQUIPE_VENDA").Clear();
  } else {
    const std::string aspas = "\"" + usuario + "\"";
    // The user enters the code, while the order stores the id; the branches below look up one from
    // the other.
    const std::string codigo = DataSet.FieldByName("CODIGO_EQUIPE_VENDA").AsString();
    // CanFocus is asked first because giving the focus to a hidden or disabled control raises an
    // error, which would replace the intended message.
    const auto focaEquipe = [entrada] {
      if (entrada != nullptr && entrada->dbEquipeVenda->CanFocus()) entrada->dbEquipeVenda->SetFocus();
    };
    // An empty code and "0" both mean that no team was given. A real code must belong to a team of
    // the connected user, since the select is limited to USERNAME = USER. An unknown code and
    // somebody else's team therefore end in the same message.
    if (!codigo.empty() && codigo != "0") {
      auto equipe = ConsultaSQL(std::string(kSqlEquipesUsuario) + " AND EQP.CODIGO_EQUIPE_VENDA = :codigo",
                                {{"codigo", Variant(codigo)}});
      if (equipe->IsEmpty()) {
        MessageDlg("O usuário " + aspas + " não possui permissão de cadastro de pedidos\rna Equipe de Venda "
                   "informada ou a equipe de venda não existe.\r\rInforme uma Equipe de Venda válida!",
                   mtInformation, {mbOK});
        focaEquipe();
        Abort();
      }
      DataSet.FieldByName("ID_EQUIPE_VENDA").SetValue(equipe->FieldByName("ID_EQUIPE_VENDA").Value());
      DataSet.FieldByName("DESCRICAO_EQUIPE_VENDA").SetValue(equipe->FieldByName("DESCRICAO").Value());
    } else {
      // Without a code, the team is filled in only if the user has exactly one. None or several
      // stop the post.
      auto equipes = ConsultaSQL(kSqlEquipesUsuario);
      if (equipes->IsEmpty()) {
        MessageDlg("O usuário " + aspas + " não possui permissão de cadastro de pedidos\rem nenhuma Equipe de Venda. "
                   "Complemente o cadastro de Equipe de Vendas por usuários.",
                   mtInformation, {mbOK});
        Abort();
      }
      // QTDE_EQP is a window count repeated on each row, so the first row is enough: a user in
      // teams 3 and 7 gets 2 on both rows and has to choose.
      if (equipes->FieldByName("QTDE_EQP").AsInteger() > 1) {
        MessageDlg("O usuário " + aspas + " possui permissão de cadastro de pedidos \rem várias Equipes de Vendas. "
                   "Informe a Equipe de Vendas para continuar.",
                   mtInformation, {mbOK});
        focaEquipe();
        Abort();
      }
      // The single team's code and description are copied along with the id, so the row shows the
      // team that was picked for the user.
      DataSet.FieldByName("ID_EQUIPE_VENDA").SetValue(equipes->FieldByName("ID_EQUIPE_VENDA").Value());
      DataSet.FieldByName("CODIGO_EQUIPE_VENDA").SetValue(equipes->FieldByName("CODIGO_EQUIPE_VENDA").Value());
      DataSet.FieldByName("DESCRICAO_EQUIPE_VENDA").SetValue(equipes->FieldByName("DESCRICAO").Value());
    }
  }
  // 7. The category, by the company's category filter.
  {
    // An unset filter counts as mode 0. Mode 0 asks for a category of the agent, mode 1 for one of
    // the client, and modes 2 and 3 accept either. Another value leaves the category unchecked.
    const Variant filtroCategoria = BuscaValor("korva_ven.PARAMETROS", "FILTRO_CATEGORIA_PEDIDO", "CODIGO_EMPRESA", "", empresa);
    const int modo = filtroCategoria.IsNullOrEmpty() ? 0 : static_cast<int>(filtroCategoria.AsDouble());
    // The part that the modes share, ending inside its WHERE so that a further condition can be
    // appended. A category with PERMISSAO_EMPRESA null or 0 is open to every company; with 1 the
    // order's company must be listed for it. Another value matches neither branch and is refused.
    const std::string permitida =
        "SELECT /*PRG# 0263*/ 1 FROM korva_ven.CATEGORIA_PEDIDO CP WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :cat\n"
        " AND (NVL(CP.PERMISSAO_EMPRESA, 0) = 0 OR (CP.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM\n"
        "      korva_ven.CATEGORIA_PEDIDO_EMPRESA CE WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "      AND CE.CODIGO_EMPRESA = :empresa)))\n";
    // This fragment brings in :rep and the next one :cli, and both refer to the alias CP of the
    // shared part. Each call below binds just the parameters its combined text contains.
    const std::string doAgente =
        "EXISTS (SELECT 1 FROM korva_ven.CATEGORIA_PEDIDO_REPRESENTANTE CR WHERE CR.SEQUENCIAL_CATEGORIA_PEDIDO = "
        "CP.SEQUENCIAL_CATEGORIA_PEDIDO AND CR.CODIGO_REPRESENTANTE = :rep)";
    const std::string doCliente =
        "EXISTS (SELECT 1 FROM korva_ven.CATEGORIA_PEDIDO_CLIENTE CC WHERE CC.SEQUENCIAL_CATEGORIA_PEDIDO = "
        "CP.SEQUENCIAL_CATEGORIA_PEDIDO AND CC.CODIGO_CLIENTE = :cli)";
    const Variant categoria = DataSet.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value();
    // For example, a category linked to the client but not to the agent is refused here in mode 0,
    // yet passes in modes 1, 2 and 3.
    if (modo == 0 && !Existe(permitida + " AND " + doAgente, {{"cat", categoria}, {"empresa", empresa}, {"rep", representante}}))
      Recusa("Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!", mtInformation);
    if (modo == 1 && !Existe(permitida + " AND " + doCliente, {{"cat", categoria}, {"empresa", empresa}, {"cli", cliente}}))
      Recusa("Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!", mtInformation);
    // The parentheses around the OR are needed. AND binds more tightly, so without them a link to
    // the client would be enough on its own, without the category and company tests.
    if ((modo == 2 || modo == 3) &&
        !Existe(permitida + " AND (" + doAgente + " OR " + doCliente + ")",
                {{"cat", categoria}, {"empresa", empresa}, {"rep", representante}, {"cli", cliente}}))
      Recusa("Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!",
             mtInformation);
  }
  // 8. The price table.
  {
    // With the option at 1, a table number is looked up within the order's company; otherwise the
    // number alone decides.
    const Variant descentralizada =
        BuscaValor("korva_ven.parametros", "tabela_preco_descentralizada", "codigo_empresa", "", empresa);
    const bool porEmpresa = !descentralizada.IsNullOrEmpty() && descentralizada.AsDouble() == 1;
    ParametrosSQL daTabela{{"numero", DataSet.FieldByName("NUMERO_TABELA").Value()}};
    // Bound only when the text names :empresa, so the parameters and the SQL must be changed
    // together. The same condition governs the agent check below.
    if (porEmpresa) daTabela.emplace_back("empresa", empresa);
    const Variant tabela = ValorSQL(std::string("SELECT SEQUENCIAL_TABELA_PRECO FROM korva_ven.TABELA_PRECO WHERE "
                                                "NUMERO_TABELA = :numero") +
                                        (porEmpresa ? " AND CODIGO_EMPRESA = :empresa" : ""),
                                    daTabela);
    // The row carries the table number the user sees. This replaces the key with the one found for
    // that number, which is what the insert and the update store.
    DataSet.FieldByName("SEQUENCIAL_TABELA_PRECO").SetValue(tabela);
    // The agent's right to the table is checked only while the form's price table button is
    // enabled. With the button off or the form absent, the table found above is accepted as it is.
    const bool botaoTabela = entrada != nullptr && entrada->B_TabelaPreco->Enabled;
    if (botaoTabela &&
        !Existe(std::string("SELECT 1 FROM korva_ven.TABELA_PRECO_REPRESENTANTE TR, korva_ven.TABELA_PRECO T WHERE "
                            "T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO AND TR.SEQUENCIAL_TABELA_PRECO = :t "
                            "AND TR.CODIGO_REPRESENTANTE = :r") +
                    (porEmpresa ? " AND T.CODIGO_EMPRESA = :empresa" : ""),
                porEmpresa ? ParametrosSQL{{"t", tabela}, {"r", representante}, {"empresa", empresa}}
                           : ParametrosSQL{{"t", tabela}, {"r", representante}}))
      Recusa("Essa Tabela de Preço não pertence a este Representante!", mtError);
  }
  // 9. The payment condition allowed for the client's situation.
  {
    // The code on screen is turned into its key first, since the permission is stored by key.
    // Permission goes by the client's situation and not by the client, so changing a client's
    // situation can change which conditions pass. A null key matches no row and is refused too.
    const Variant condicao = ValorSQL(
        "SELECT SEQUENCIAL_CONDICAO_PAGAMENTO FROM korva_ven.CONDICAO_PAGAMENTO WHERE CODIGO_CONDICAO_PAGAMENTO = :c",
        {{"c", DataSet.FieldByName("CODIGO_CONDICAO_PAGAMENTO").Value()}});
    DataSet.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO").SetValue(condicao);
    if (!Existe("SELECT 1 FROM korva_fin.CONDICAO_SITUACAO CS, korva_fin.CLIENTE C WHERE C.CODIGO_CLIENTE = :cli AND "
                "CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE AND CS.SEQUENCIAL_CONDICAO_PAGAMENTO = :c",
                {{"cli", cliente}, {"c", condicao}}))
      Recusa("Esta Condição de Pagamento não é autorizada para este Cliente!", mtError);
  }
  // 10. The collection species, of the client or of the agent.
  {
    // Just one of the two lists is consulted. When the form says the species comes from the
    // client, the agent's list plays no part; in the other case, or without a form, only the
    // agent's list counts.
    const Variant especie = DataSet.FieldByName("ID_ESPECIE_COBRANCA").Value();
    if (entrada != nullptr && entrada->especie_pagamento_cliente) {
      if (!Existe("SELECT 1 FROM korva_fin.ESPECIE_COBRANCA_CLIENTE WHERE ID_ESPECIE_COBRANCA = :e AND CODIGO_CLIENTE = :c",
                  {{"e", especie}, {"c", cliente}}))
        Recusa("Essa Espécie de Pagamento não é autorizada para este Cliente!", mtError);
    } else if (!Existe("SELECT 1 FROM korva_fin.ESPECIE_COBRANCA_REPRES WHERE ID_ESPECIE_COBRANCA = :e AND "
                       "CODIGO_REPRESENTANTE = :r",
                       {{"e", especie}, {"r", representante}})) {
      Recusa("Essa Espécie de Pagamento não é desse Representante!", mtError);
    }
  }
  // 11. An agent of the order's region (and of the user's regions, without the right to see every order).
  if (filtro == "R") {
    // A nonzero VisualizarPedidos drops the condition on the current user, but the join with
    // REGIAO_USUARIO stays. The region must then still be assigned to some user, just not to this
    // one.
    const bool todas = entrada != nullptr && entrada->VisualizarPedidos() != 0;
    // Agent and region must match in the same row: an agent covering regions 4 and 9 passes for an
    // order of region 9 and is refused for region 5. The agent is found by the entity code shown
    // in the row, not by CODIGO_REPRESENTANTE.
    if (!Existe(std::string("SELECT 1 FROM korva_fin.REPRESENTANTE R, korva_ven.ENTIDADE E, korva_fin.REGIAO_REPRESENTANTE RR, "
                            "korva_fin.REGIAO_USUARIO RU, korva_fin.REGIAO_VENDA RV WHERE E.ID_ENTIDADE = R.ID_ENTIDADE "
                            "AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE AND RV.SEQUENCIAL_REGIAO_VENDA = "
                            "RR.SEQUENCIAL_REGIAO_VENDA AND RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA "
                            "AND E.CODIGO_ENTIDADE = :ent AND RV.SEQUENCIAL_REGIAO_VENDA = :regiao") +
                    (todas ? "" : " AND RU.USUARIO = USER"),
                {{"ent", DataSet.FieldByName("CODIGO_ENTIDADE_REPRESENTANTE").Value()},
                 {"regiao", DataSet.FieldByName("SEQUENCIAL_REGIAO_VENDA").Value()}}))
      Recusa("Este não é um agente válido! ", mtInformation);
  }
  // 12. The client's entity is a client of the agent.
  if (!Existe("SELECT 1 FROM korva_fin.CLIENTE C, korva_fin.CLIENTE_REPRESENTANTE CR, korva_ven.ENTIDADE E WHERE "
              "E.ID_ENTIDADE = C.ID_ENTIDADE AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND E.CODIGO_ENTIDADE = :ent AND "
              "CR.CODIGO_REPRESENTANTE = :r",
              {{"ent", DataSet.FieldByName("CODIGO_ENTIDADE_CLIENTE").Value()}, {"r", representante}}))
    Recusa("Este Cliente não pertence ao Agente informado! ", mtInformation);
  // 13. The orders posted through this record in this run.
  InsereClausulaIn(0, DataSet.FieldByName("SEQUENCIAL_PEDIDO").Value());
  // 14. The commercial section of the client.
  const bool temSecoes = Existe("SELECT 1 FROM korva_ven.secao_comercial_cliente WHERE codigo_cliente = :c", {{"c", cliente}});
  // Read here and not at the top, because this step is the only one that needs it.
  const Variant secao = DataSet.FieldByName("ID_SECAO_COMERCIAL").Value();
  // A section is checked only when the client has sections and one was chosen. A client with
  // sections may leave it empty, since this step doesn't demand one.
  if (temSecoes && !secao.IsNullOrEmpty()) {
    if (!Existe("SELECT 1 FROM korva_ven.secao_comercial_cliente WHERE codigo_cliente = :c AND id_secao_comercial = :s",
                {{"c", cliente}, {"s", secao}}))
      Recusa("Seção inválida para o cliente informado !", mtError);
  } else {
    // For a client without sections this removes a value left in the row, such as one chosen
    // before the client was changed, so it is not saved with the order.
    DataSet.FieldByName("ID_SECAO_COMERCIAL").Clear();
  }
}

// --- box moves (page 8) ---

void TF_DevolucaoMercadoriaAssistente::SpeedButton22Click(TObject* /*Sender*/) {
  // Takes the boxes from the returned order to the order whose number Q_PedidoAfterInsert put in
  // pedido, so the re-invoice order must have been started before this button is used.
  const DevolucaoAberta& devolucao = Devolucao();
  const double origem = devolucao.sequencial_pedido;
  // An integral re-invoicing moves every box, so one confirmation replaces the choice and the
  // transfer screen is worked by code. The other cases open that screen for the user.
  if (devolucao.tipo == kRefaturamento && devolucao.extensao == kIntegral) {
    if (MessageDlg("Deseja exportar todas as caixas do pedido origem (" + FormatFloat("0", origem) +
                       ") para o pedido destino (" + FormatFloat("0", pedido) + ") gerado?",
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
      return;
    auto tela = CreateForm<TF_ExportacaoProdutosExpedidos>();
    // Set before the fields are filled, so the handlers called below already find it on.
    tela->executandoDevolucao = true;
    tela->nedtPedOrigem->SetValue(origem);
    // Setting a value from code doesn't fire a field's exit event, so the handlers are called by
    // hand. They follow the sequence a user would: the origin order, the destination order, then
    // the items of each.
    tela->nedtPedOrigemExit(tela->nedtPedOrigem);
    tela->nedtPedDestino->SetValue(pedido);
    tela->nedtPedDestinoExit(tela->nedtPedDestino);
    tela->Edt_ItemOrigemExit(tela->Edt_ItemOrigem);
    tela->Edt_ItemDestinoExit(tela->Edt_ItemDestino);
    // Showing the form lets its show event run, and hiding it at once leaves the user nothing to
    // work in while the boxes are moved.
    tela->Show();
    tela->Hide();
    // Has to come last, after the exit handlers have run for both orders and their items.
    tela->btnOrigemDestinoTodosClick(tela->btnOrigemDestinoTodos);
    return;
  }
  // Only the two order numbers are preset here. No exit handler is called, because the user goes
  // through the fields in the modal screen and chooses the boxes there.
  auto tela = CreateForm<TF_ExportacaoProdutosExpedidos>();
  tela->executandoDevolucao = true;
  tela->nedtPedOrigem->SetValue(origem);
  tela->nedtPedDestino->SetValue(pedido);
  tela->ShowModal();
}

void TF_DevolucaoMercadoriaAssistente::b_ExpManualClick(TObject* /*Sender*/) {
  ExibeDevolucaoExportacaoProdutosManual();
}

}  // namespace korva::sales
