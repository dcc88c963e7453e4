// The order detail's re-invoice actions of an order opened from an occurrence bulletin: the
// bulletin's returned products taken into the order (which goes on the bulletin's re-invoice load
// list), and an item replaced by the components of its product.
#include <exception>

#include "frame/korva_lookups.h"
#include "frame/errors/mensagem_erro.h"
#include "platform/base/decimal_value.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/orders/pedido_consultas.h"
#include "sales/reinvoicing/boletim_refaturamento.h"

namespace korva {

namespace {

// One row stands for a product at one unit price, one unit and one source order item, so a product
// returned at 7.50 and at 8.00 gives two rows. A return line with no re-invoice customer of its
// own matches whichever customer the order has; a line with one matches only that customer. The
// source item is outer joined, so its prices and quantities are null when the return names no
// item.
const char* const kSqlBoletimItens =
    "SELECT /*PRG# 8339*/ B.SEQUENCIAL_PRODUTO, SUM(NVL(B.PESO, 0)) PESO_BO, SUM(NVL(B.QUANTIDADE, 0)) QUANTIDADE_BO,\n"
    "       B.VALOR_UNITARIO VALOR_UNITARIO_BO, SUM(NVL(B.VALOR_TOTAL, 0)) VALOR_TOTAL_BO,\n"
    "       NVL(B.CODIGO_UNIDADE_MEDIDA, 'KG') CODIGO_UNIDADE_MEDIDA_BO,\n"
    // The returned item's unit type; a return without its item is taken as sold by weight.
    "       NVL(I.TIPO_UNIDADE_MEDIDA, 'P') TIPO_UNIDADE_MEDIDA,\n"
    "       I.QUANTIDADE_EXPEDIDO, I.UNIDADE_MEDIDA_FATURAMENTO, I.PERMITE_CARREGAR_PRODUCAO_DIA,\n"
    "       I.QUANTIDADE_FATURAMENTO, I.VALOR_UNITARIO, I.VALOR_UNITARIO_FATURAMENTO, I.VALOR_UNITARIO_TABELA,\n"
    "       I.SEQUENCIAL_PRODUTO_FATURAMENTO, I.MODO_EMBARQUE, PR.PESO_BRUTO, PR.QUANTIDADE_EMBALAGEM,\n"
    "       BO.TIPO_REFATURAMENTO, NVL(PA.RASTREABILIDADE_REFATURAMENTO, 0) RASTREABILIDADE_REFATURAMENTO,\n"
    "       B.CLIENTE_DESTINO_REFATURAMENTO,\n"
    "       korva_ven.peso_bruto_produto(B.SEQUENCIAL_PRODUTO, SUM(NVL(B.PESO, 0)), 0, SUM(NVL(B.QUANTIDADE, 0)))\n"
    "         QUANTIDADE_PESO_BRUTO_BO\n"
    "  FROM korva_ven.boletim_ocorrencia_dev_item B\n"
    "  JOIN korva_ven.boletim_ocorrencia_dev BO ON BO.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
    "  JOIN korva_ven.produto PR ON PR.SEQUENCIAL_PRODUTO = B.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN korva_ven.motivo_devolucao_venda MD ON MD.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA\n"
    "  LEFT JOIN korva_ven.parametros PA ON PA.CODIGO_EMPRESA = BO.CODIGO_EMPRESA\n"
    "  LEFT JOIN korva_ven.item_pedido I ON I.SEQUENCIAL_ITEM_PEDIDO = B.SEQUENCIAL_ITEM_PEDIDO\n"
    " WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV\n"
    "   AND (B.CLIENTE_DESTINO_REFATURAMENTO IS NULL OR B.CLIENTE_DESTINO_REFATURAMENTO = :CLIENTE_REFATURAMENTO)\n"
    " GROUP BY B.SEQUENCIAL_PRODUTO, B.VALOR_UNITARIO, NVL(B.CODIGO_UNIDADE_MEDIDA, 'KG'), B.SEQUENCIAL_ITEM_PEDIDO,\n"
    "          NVL(I.TIPO_UNIDADE_MEDIDA, 'P'), I.QUANTIDADE_EXPEDIDO, I.UNIDADE_MEDIDA_FATURAMENTO,\n"
    "          I.PERMITE_CARREGAR_PRODUCAO_DIA, I.QUANTIDADE_FATURAMENTO, I.VALOR_UNITARIO,\n"
    "          I.VALOR_UNITARIO_FATURAMENTO, I.VALOR_UNITARIO_TABELA, I.SEQUENCIAL_PRODUTO_FATURAMENTO,\n"
    "          I.MODO_EMBARQUE, PR.PESO_BRUTO, PR.QUANTIDADE_EMBALAGEM, BO.TIPO_REFATURAMENTO,\n"
    "          NVL(PA.RASTREABILIDADE_REFATURAMENTO, 0), B.CLIENTE_DESTINO_REFATURAMENTO\n"
    " ORDER BY B.SEQUENCIAL_PRODUTO";

// One column list for both statements, so that the fields filled on a new row are the ones the
// insert writes. The insert's VALUES follow this order by position: a column added here needs its
// value at the same place there. EXPEDIDO is the exception with no bound value, a literal 1.
#define KORVA_COLUNAS_ITEM_REFATURADO                                                                     \
  "SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA,\n" \
  "  MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA, EXPEDIDO, UNIDADE_MEDIDA_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO,\n" \
  "  QUANTIDADE_FATURAMENTO, SEQUENCIAL_PRODUTO_FATURAMENTO, VALOR_UNITARIO_TABELA, QUANTIDADE_EXPEDIDO,\n"      \
  "  QUANTIDADE_PESO, QUANTIDADE_PESO_BRUTO, TRAVA_QTDE_ITEM_REFATURADO, LIMITE_CREDITO_CLIENTE"

// Opened to give the insert query its fields; the click adds new rows to it and leaves the rows it
// finds as they are.
const char* const kSqlItemRefaturado =
    "SELECT /*PRG# 270*/ " KORVA_COLUNAS_ITEM_REFATURADO "\n"
    "  FROM korva_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P_SEQUENCIAL_PEDIDO";

// The items are only inserted: shipped, with the shipped quantity rounded up to whole units.
const char* const kSqlInsereItemRefaturado =
    "INSERT /*PRG# 270*/ INTO korva_ven.ITEM_PEDIDO (" KORVA_COLUNAS_ITEM_REFATURADO ")\n"
    "VALUES (:SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO,\n"
    "  :TIPO_UNIDADE_MEDIDA, :MODO_EMBARQUE, :PERMITE_CARREGAR_PRODUCAO_DIA, 1, :UNIDADE_MEDIDA_FATURAMENTO,\n"
    "  :VALOR_UNITARIO_FATURAMENTO, :QUANTIDADE_FATURAMENTO, :SEQUENCIAL_PRODUTO_FATURAMENTO, :VALOR_UNITARIO_TABELA,\n"
    "  ROUND(ROUND(:QUANTIDADE_EXPEDIDO) + 0.499), :QUANTIDADE_PESO, :QUANTIDADE_PESO_BRUTO,\n"
    "  :TRAVA_QTDE_ITEM_REFATURADO, :LIMITE_CREDITO_CLIENTE)";

// Keyed by the parent product; an empty result is how the composition click knows that the product
// has no components.
const char* const kSqlComponentes =
    "SELECT /*PRG# 8339*/ SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE FROM korva_ven.composicao\n"
    " WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO";

// Components enter with quantity 0 and unit price 0, so replacing an item adds no value to the
// order by itself. The key comes from the sequence inside the statement, as no later step here
// needs to know it.
const char* const kSqlInsereComponente =
    "INSERT /*PRG# 8339*/ INTO korva_ven.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,\n"
    "  QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA)\n"
    "VALUES (korva_ven.SQ_ITEM_PEDIDO.NEXTVAL, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO, 0, 0, :TIPO_UNIDADE_MEDIDA,\n"
    "  'B', :PERMITE_CARREGAR_PRODUCAO_DIA)";

// Taken items and components both read this flag from the product's register, so an item follows
// the product's present setting and not the one stored on the returned item, which the bulletin
// query also selects.
Variant PermiteCarregarProducaoDia(const Variant& produto) {
  return BuscaValor("korva_ven.produto", "PERMITE_CARREGAR_PRODUCAO_DIA", "SEQUENCIAL_PRODUTO", "", produto);
}

}  // namespace

// Sets up the queries, the procedure and the two button handlers. It has to run once before either
// click, since the clicks only bind values and open or execute what is prepared here.
void TF_DigitacaoPedidoDetalhe::ConstroiRefaturamento() {
  Q_boletim_ocorrencia_dev_item.Name = "Q_boletim_ocorrencia_dev_item";
  Q_boletim_ocorrencia_dev_item.SQL.SetText(kSqlBoletimItens);
  Q_boletim_ocorrencia_dev_item.SetCachedUpdates(true);
  spQuantidadeRefaturar.Name = "spQuantidadeRefaturar";
  // The clicks reach these parameters by name, so the names here and in B_AdicionaItensClick must
  // stay the same. The last three are outputs, to be read only after ExecProc.
  spQuantidadeRefaturar.StoredProcName = "korva_ven.pkg_boletim_pedido_refaturado.quantidaderefaturamento";
  spQuantidadeRefaturar.CreateParam(data::ftFloat, "p_id_boletim_ocorrencia", data::ptInput);
  spQuantidadeRefaturar.CreateParam(data::ftFloat, "p_sequencial_produto", data::ptInput);
  spQuantidadeRefaturar.CreateParam(data::ftFloat, "p_sequencial_pedido_refatura", data::ptInput);
  spQuantidadeRefaturar.CreateParam(data::ftFloat, "p_cliente_destino", data::ptInput);
  spQuantidadeRefaturar.CreateParam(data::ftFloat, "p_quantidade_refaturar", data::ptOutput);
  spQuantidadeRefaturar.CreateParam(data::ftFloat, "p_peso_refaturar", data::ptOutput);
  spQuantidadeRefaturar.CreateParam(data::ftFloat, "p_qtde_peso_bruto_refatura", data::ptOutput);

  Q_IncluirItemRefaturamento.Name = "Q_IncluirItemRefaturamento";
  Q_IncluirItemRefaturamento.SQL.SetText(kSqlItemRefaturado);
  UpdQ_Item_Refaturado.Name = "UpdQ_Item_Refaturado";
  UpdQ_Item_Refaturado.InsertSQL.SetText(kSqlInsereItemRefaturado);
  UpdQ_Item_Refaturado.ModifySQL.SetText("/* the re-invoice items are only inserted */");
  UpdQ_Item_Refaturado.DeleteSQL.SetText("/* the re-invoice items are only inserted */");
  // With cached updates a Post stays in memory until ApplyUpdates sends it through this update
  // object's insert statement. The AfterPost handler does that at once, so both settings and that
  // handler belong together: without the handler, posted items would stay in the cache.
  Q_IncluirItemRefaturamento.SetUpdateObject(&UpdQ_Item_Refaturado);
  Q_IncluirItemRefaturamento.SetCachedUpdates(true);
  Q_IncluirItemRefaturamento.BeforePost = [this](data::DataSet& ds) { Q_IncluirItemRefaturamentoBeforePost(ds); };
  Q_IncluirItemRefaturamento.AfterPost = [this](data::DataSet& ds) { Q_IncluirItemRefaturamentoAfterPost(ds); };

  Q_Composicao.Name = "Q_Composicao";
  Q_Composicao.SQL.SetText(kSqlComponentes);

  B_AdicionaItens->OnClick = [this](TObject* s) { B_AdicionaItensClick(s); };
  b_Composicao->OnClick = [this](TObject* s) { b_ComposicaoClick(s); };
}

// Gives a reference that is not null, so callers go on without a check. An order opened without a
// bulletin ends here with an exception.
sales::BoletimRefaturamento& TF_DigitacaoPedidoDetalhe::BoletimDoPedido() {
  if (Lista.boletim == nullptr) throw Exception("Boletim de ocorrência do refaturamento não disponível.");
  return *Lista.boletim;
}

// Works in three stages: save the header and put the order on the load list, check the customer's
// tax status, then take the bulletin's products one by one. With the button disabled only the tax
// status check runs, so a direct call can use it alone.
void TF_DigitacaoPedidoDetalhe::B_AdicionaItensClick(TObject* /*Sender*/) {
  const double pedido = Campo("SEQUENCIAL_PEDIDO").AsFloat();
  // The order is saved and put on the bulletin's re-invoice load list; an order that cannot be
  // put there is undone.
  if (B_AdicionaItens->Enabled && (MainTable->State() == data::dsEdit || MainTable->State() == data::dsInsert)) {
    // Asked for before Grava, so that an order with no bulletin fails before anything is saved.
    sales::BoletimRefaturamento& boletim = BoletimDoPedido();
    Grava();
    try {
      // The load list call receives the bulletin, so the order is handed over through Q_Pedido
      // first. The row is put back into edit after the save because the later steps write to its
      // fields.
      boletim.Q_Pedido = MainTable;
      MainTable->Edit();
      sales::GeraRomaneioRefaturamento(boletim, pedido, boletim.id_boletim_ocorrencia_dev());
    } catch (const EAbort&) {
      // The first matching handler wins, so this one stands before the general one: an abort goes
      // on to the caller without a second message or the undo below.
      throw;
    } catch (const std::exception& e) {
      // The undo comes before the message box, so the order does not stay in place while the box
      // waits for the user.
      sales::DesfazPedidoRefaturamento(boletim, pedido);
      MessageDlg("Não foi possível incluir o pedido. \r" + MensagemDoErro(e), mtError, TMsgDlgButtons{mbOK});
      return;
    }
  }

  // "B" refuses outright and "N" leaves the decision to the user; other values pass without a
  // question.
  const std::string sintegra = Campo("SITUACAO_SINTEGRA").AsString();
  if (sintegra == "B") {
    MessageDlg("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz.", mtError,
               TMsgDlgButtons{mbOK});
    Abort();
  }
  if (sintegra == "N") {
    if (MessageBox("Não foi possível consultar o Cliente na Sefaz.\rDeseja continuar a digitação do pedido?\rObs.: "
                   "Pode ocasionar problema ao enviar a nota para a Sefaz caso o cliente tenha restrição.",
                   "", MB_YESNO + MB_ICONQUESTION) != IDYES)
      Abort();
    if (MainTable->State() != data::dsEdit && MainTable->State() != data::dsInsert) MainTable->Edit();
    // After a yes the status becomes "F", which neither test above matches, so the next click on
    // this order does not ask again.
    Campo("SITUACAO_SINTEGRA").SetAsString("F");
  }

  if (!B_AdicionaItens->Enabled) return;
  sales::BoletimRefaturamento& boletim = BoletimDoPedido();
  data::Query& itens = Q_boletim_ocorrencia_dev_item;
  // The query is closed first because the new bulletin and customer values take effect only when
  // it is opened again.
  itens.Close();
  itens.ParamByName("ID_BOLETIM_OCORRENCIA_DEV").SetAsFloat(boletim.id_boletim_ocorrencia_dev());
  itens.ParamByName("CLIENTE_REFATURAMENTO").SetValue(Campo("CODIGO_CLIENTE").AsVariant());
  itens.Open();
  data::Query& novo = Q_IncluirItemRefaturamento;
  // A failing item stops the taking; the order is completed for the items taken before it.
  std::exception_ptr falha;
  // Each row goes through the same path: skip a product already in the order, ask the procedure
  // how much to re-invoice, skip it if there is nothing, then insert. Each Post is written before
  // the next row is read, so a second row of the same product, at another price, finds the first
  // one and is skipped.
  for (itens.First(); !itens.Eof(); itens.Next()) {
    const Variant produto = itens.FieldByName("SEQUENCIAL_PRODUTO").AsVariant();
    const Variant carregaDia = PermiteCarregarProducaoDia(produto);
    // A product the order already has is not taken twice.
    Variant existente;
    try {
      existente = BuscaValor("korva_ven.ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_PRODUTO",
                             " SEQUENCIAL_PEDIDO = " + FormatFloat("0", pedido), produto);
    } catch (const EDatabaseError&) {
      existente = Variant::Null();
    }
    if (!existente.IsNullOrEmpty()) continue;
    spQuantidadeRefaturar.ParamByName("p_id_boletim_ocorrencia").SetAsFloat(boletim.id_boletim_ocorrencia_dev());
    spQuantidadeRefaturar.ParamByName("p_sequencial_produto").SetValue(produto);
    spQuantidadeRefaturar.ParamByName("p_sequencial_pedido_refatura").SetAsFloat(0);
    spQuantidadeRefaturar.ParamByName("p_cliente_destino")
        .SetValue(itens.FieldByName("CLIENTE_DESTINO_REFATURAMENTO").AsVariant());
    spQuantidadeRefaturar.ExecProc();
    // The amounts come from the procedure and not from the sums in the bulletin row. Both must be
    // above zero: 5 units with weight 0 skip the product.
    const double quantidade = spQuantidadeRefaturar.ParamByName("p_quantidade_refaturar").AsFloat();
    const double peso = spQuantidadeRefaturar.ParamByName("p_peso_refaturar").AsFloat();
    if (quantidade <= 0 || peso <= 0) continue;
    try {
      // The number is drawn before the row is posted, so a refused item uses it up and leaves a
      // gap in the keys.
      const double chave = ProximoValorSequencia("korva_ven.SQ_ITEM_PEDIDO");
      // Opened for the first item taken and left open for the following ones. Each new row gets
      // its order number explicitly below and does not rely on the query's parameter.
      if (!novo.Active()) {
        novo.ParamByName("P_SEQUENCIAL_PEDIDO").SetAsFloat(pedido);
        novo.Open();
      }
      if (novo.State() != data::dsInsert) novo.Insert();
      auto campo = [&novo](const char* nome) -> data::Field& { return novo.FieldByName(nome); };
      auto doBoletim = [&itens](const char* nome) { return itens.FieldByName(nome).AsVariant(); };
      campo("SEQUENCIAL_ITEM_PEDIDO").SetAsFloat(chave);
      campo("SEQUENCIAL_PEDIDO").SetAsFloat(pedido);
      campo("SEQUENCIAL_PRODUTO").SetValue(produto);
      // The order quantity follows the unit type. For 10 boxes weighing 152.5 kg, type "P" gives
      // 152.5 and other types give 10. BeforePost multiplies this figure by the unit price, so
      // price and quantity must be in the same unit.
      const bool porPeso = itens.FieldByName("TIPO_UNIDADE_MEDIDA").AsString() == "P";
      campo("QUANTIDADE").SetAsFloat(porPeso ? peso : quantidade);
      campo("QUANTIDADE_PESO_BRUTO").SetValue(spQuantidadeRefaturar.ParamByName("p_qtde_peso_bruto_refatura").Value());
      campo("VALOR_UNITARIO").SetValue(doBoletim("VALOR_UNITARIO"));
      campo("TIPO_UNIDADE_MEDIDA").SetValue(doBoletim("TIPO_UNIDADE_MEDIDA"));
      campo("VALOR_UNITARIO_TABELA").SetValue(doBoletim("VALOR_UNITARIO_TABELA"));
      campo("PERMITE_CARREGAR_PRODUCAO_DIA").SetValue(carregaDia);
      // Traced again through shipping: the item ships by reader with its quantity locked.
      if (itens.FieldByName("RASTREABILIDADE_REFATURAMENTO").AsFloat() != 0 &&
          itens.FieldByName("MODO_EMBARQUE").AsString() != "B") {
        campo("MODO_EMBARQUE").SetAsString("L");
        campo("TRAVA_QTDE_ITEM_REFATURADO").SetAsInteger(1);
        // The shipped figures start at zero because the reader has yet to count them. The insert's
        // rounding keeps the zero: ROUND(0 + 0.499) is 0.
        campo("QUANTIDADE_EXPEDIDO").SetAsFloat(0);
        campo("QUANTIDADE_PESO").SetAsFloat(0);
      } else {
        campo("MODO_EMBARQUE").SetAsString("B");
        campo("TRAVA_QTDE_ITEM_REFATURADO").SetAsInteger(0);
        // Here the item counts as shipped already, so the re-invoiced units and weight go in as
        // the shipped ones. Items whose original mode was "B" come here even when tracing is on.
        campo("QUANTIDADE_EXPEDIDO").SetAsFloat(quantidade);
        campo("QUANTIDADE_PESO").SetAsFloat(peso);
      }
      campo("UNIDADE_MEDIDA_FATURAMENTO").SetValue(doBoletim("UNIDADE_MEDIDA_FATURAMENTO"));
      campo("VALOR_UNITARIO_FATURAMENTO").SetValue(doBoletim("VALOR_UNITARIO_FATURAMENTO"));
      campo("SEQUENCIAL_PRODUTO_FATURAMENTO").SetValue(doBoletim("SEQUENCIAL_PRODUTO_FATURAMENTO"));
      // An invoicing quantity is set only if the original item had one. Its value is the returned
      // amount of the bulletin row: the weight when the unit is KG, which also stands for a
      // missing unit, else the number of units.
      if (itens.FieldByName("QUANTIDADE_FATURAMENTO").IsNull())
        campo("QUANTIDADE_FATURAMENTO").Clear();
      else
        campo("QUANTIDADE_FATURAMENTO")
            .SetValue(doBoletim(itens.FieldByName("CODIGO_UNIDADE_MEDIDA_BO").AsString() == "KG" ? "PESO_BO"
                                                                                             : "QUANTIDADE_BO"));
      // Post does most of the work through its events: BeforePost checks the limits and raises the
      // order total, AfterPost writes the row to the database. A refused limit comes back from
      // here as EAbort.
      novo.Post();
    } catch (const EAbort&) {
      // A refused item (its message was shown) stops the taking: what was taken before it stays.
      if (novo.State() == data::dsInsert) novo.Cancel();
      ReabreItens();
      break;
    } catch (...) {
      // Any other failure stops the taking as a refusal does; it is shown once the order is
      // completed for the items written before it (its shipped state, items and weight).
      if (novo.State() == data::dsInsert) novo.Cancel();
      ReabreItens();
      // Kept because the exception can be captured only inside the handler, while the steps after
      // the loop still have to run before it is shown.
      falha = std::current_exception();
      break;
    }
  }
  // Without new tracing the re-invoice order counts as shipped.
  itens.First();
  // The loop leaves the cursor at the end or on the item that failed, hence the return to the
  // first row. The tracing setting belongs to the bulletin's company, so one row speaks for all. A
  // bulletin with no rows for this customer skips the update.
  if (!itens.Eof() && itens.FieldByName("RASTREABILIDADE_REFATURAMENTO").AsFloat() == 0) {
    data::Query expedido("Data_Base");
    expedido.SQL.SetText("UPDATE /*PRG #270*/ korva_ven.PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
    expedido.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(pedido);
    expedido.ExecSQL();
  }
  ReabreItens();
  ReabrePeso();
  // Only a failure is raised again. A refusal was already shown by BeforePost, so the click then
  // ends normally.
  if (falha) std::rethrow_exception(falha);
}

// Runs inside each Post of a taken item. It values the item, refuses it if a customer limit would
// be passed, and otherwise adds the value to the order total. For example 12.345 kg at 7.99 is
// 98.63655, rounded to 98.64. Items worth nothing skip the limit checks.
void TF_DigitacaoPedidoDetalhe::Q_IncluirItemRefaturamentoBeforePost(data::DataSet& DataSet) {
  const double valor = arredondaValor(
      2, CanonicalNumber(DataSet.FieldByName("QUANTIDADE").AsFloat() * DataSet.FieldByName("VALOR_UNITARIO").AsFloat()));
  if (DataSet.State() == data::dsInsert && valor > 0) {
    // The customer's record must be open before the tests below, which read its limit type.
    AbreCliente();
    std::string recusa;
    // The item being taken keeps the customer's available credit, as an item typed by hand does.
    if (UltrapassouLimiteCredito(&DataSet, valor))
      recusa = "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !";
    else if (Q_Cliente.FieldByName("TIPO_LIMITE_PEDIDO").AsString() != "D") {
      // The credit limit is tested first, for every customer. After it comes only one further
      // limit: per day for type "D", per order for any other type. One message at most is shown,
      // for the first limit passed.
      if (UltrapassouLimitePedido(valor)) recusa = "Valor do Pedido Ultrapassou o limite por Pedido do Cliente !";
    } else if (UltrapassouLimiteDia(valor)) {
      recusa = "Valor do Pedido Ultrapassou o limite por Dia do Cliente !";
    }
    if (!recusa.empty()) {
      MessageBox(recusa, ".:: Advertência ::.", MB_OK + MB_ICONWARNING);
      // Cancel drops the new row and Abort stops the Post. The click's handler then finds the
      // query no longer in insert state and does not cancel twice.
      DataSet.Cancel();
      Abort();
    }
  }
  // Reached only by an accepted item, so a refused one leaves the total as it was. The field can
  // be written only in edit or insert state, hence the Edit for a row that is just being shown.
  if (MainTable->State() == data::dsBrowse) MainTable->Edit();
  Campo("VALOR_TOTAL").SetAsFloat(CanonicalNumber(Campo("VALOR_TOTAL").AsFloat() + valor));
}

// Sends the posted item to the database at once. CommitUpdates then clears the cache; without it
// the same row would still be pending and could be sent again with the next item.
void TF_DigitacaoPedidoDetalhe::Q_IncluirItemRefaturamentoAfterPost(data::DataSet& /*DataSet*/) {
  if (!Q_IncluirItemRefaturamento.UpdatesPending()) return;
  Q_IncluirItemRefaturamento.ApplyUpdates();
  Q_IncluirItemRefaturamento.CommitUpdates();
}

// Replaces the current item by its product's components. All that is needed from the item is read
// before it is deleted, and the grid is reopened at the end because the components are inserted
// past its query.
void TF_DigitacaoPedidoDetalhe::b_ComposicaoClick(TObject* /*Sender*/) {
  // An item still being inserted is left alone, as it has no stored row to replace.
  if (!b_Composicao->Enabled || !Q_Item_Pedido.Active() || Q_Item_Pedido.IsEmpty() ||
      Q_Item_Pedido.State() == data::dsInsert)
    return;
  if (MainTable->State() == data::dsEdit || MainTable->State() == data::dsInsert) {
    Grava();
    // The bulletin is optional here, unlike in B_AdicionaItensClick: an order opened without one
    // can also replace an item by its components.
    if (Lista.boletim != nullptr) Lista.boletim->Q_Pedido = MainTable;
    MainTable->Edit();
  }
  const Variant produto = Q_Item_Pedido.FieldByName("SEQUENCIAL_PRODUTO").AsVariant();
  Q_Composicao.Close();
  Q_Composicao.ParamByName("SEQUENCIAL_PRODUTO").SetValue(produto);
  Q_Composicao.Open();
  // Tested before the delete, so a product without components keeps its item.
  if (Q_Composicao.IsEmpty()) {
    MessageDlg("Este produto não possui composição!", mtInformation, TMsgDlgButtons{mbOK});
    Abort();
  }
  // The components take the unit type of the item they replace.
  const Variant tipo = BuscaValor("korva_ven.item_pedido", "TIPO_UNIDADE_MEDIDA", "SEQUENCIAL_ITEM_PEDIDO", "",
                                  Q_Item_Pedido.FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsVariant());
  // Product and unit type were copied above because the delete moves the query to another row, or
  // leaves it empty.
  Q_Item_Pedido.Delete();
  for (Q_Composicao.First(); !Q_Composicao.Eof(); Q_Composicao.Next()) {
    const Variant componente = Q_Composicao.FieldByName("SEQUENCIAL_PRODUTO_FILHO").AsVariant();
    data::Query insere("Data_Base");
    insere.SQL.SetText(kSqlInsereComponente);
    insere.ParamByName("SEQUENCIAL_PEDIDO").SetValue(Campo("SEQUENCIAL_PEDIDO").AsVariant());
    insere.ParamByName("SEQUENCIAL_PRODUTO").SetValue(componente);
    insere.ParamByName("TIPO_UNIDADE_MEDIDA").SetValue(tipo);
    insere.ParamByName("PERMITE_CARREGAR_PRODUCAO_DIA").SetValue(PermiteCarregarProducaoDia(componente));
    insere.ExecSQL();
  }
  // The new rows were written by separate statements, so the item query shows them only after it
  // is opened again; the weight is refreshed after the items.
  ReabreItens();
  ReabrePeso();
}

}  // namespace korva
