// The goods-return wizard's update of the returned order (page 0) and its collection
// instructions (pages 1, 2, 5 and 9).
#include "finance/returns/devolucao_aberta.h"
#include "finance/returns/pecas_devolucao.h"
#include "finance/collection_instructions/f_instrucao_titulo.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/data/database.h"
#include "platform/data/transaction.h"
#include "platform/ui/dialogs.h"
#include "sales/returns/devolucao_pecas.h"
#include "sales/returns/f_devolucao_mercadoria_assistente.h"

namespace korva::sales {
namespace {

using namespace finance;

// Another clerk's return booked the returned order's products first.
struct EDevolucaoAlemDoFaturado : Exception {
  using Exception::Exception;
};

// Bound once per item row by B_GerarPedidoClick. Its id_devolucao_pedido comes out of StoredProc1,
// so that procedure has to run first.
const char* const kAtualizaPedido =
    "begin /* PRG #5123 */\n"
    "  korva_ven.pkg_devolucao_pedido.atualiza_pedido(:id_devolucao_pedido, :sequencial_pedido,\n"
    "    :codigo_motivo_devolucao, :sequencial_produto, :tipo_devolucao, :desconto, :quantidade_devolvida,\n"
    "    :sequencial_pedido_abatimento);\n"
    "end;";

// Null when the parameter query is closed or empty, so missing parameters mean no preset
// instruction instead of a failed field read. The value comes from the row the query stands on;
// nothing is repositioned.
Variant CampoParametro(const DevolucaoAberta& devolucao, const char* coluna) {
  const data::Query& parametros = devolucao.parametros_cobranca;
  if (!parametros.Active() || parametros.IsEmpty()) return Variant::Null();
  return parametros.FieldByName(coluna).Value();
}

// The two kinds whose preset instruction depends on extensao.
bool ParcialOuIntegral(const DevolucaoAberta& d) { return d.tipo == kDevolucao || d.tipo == kRefaturamento; }

}  // namespace

// The order of the tests matters: quebra_peso wins over tipo, so a kRefaturamento return with
// quebra_peso set gives "Q" and not "R". A kind without a test of its own, such as kClassificacao,
// falls through to "D".
std::string TF_DevolucaoMercadoriaAssistente::LetraTipoDevolucao() const {
  const DevolucaoAberta& devolucao = Devolucao();
  if (devolucao.quebra_peso) return "Q";
  if (devolucao.tipo == kBonificacao || devolucao.tipo == kRetornoBonificacao) return "B";
  if (devolucao.tipo == kRefaturamento) return "R";
  if (devolucao.tipo == kDevolucaoAbatimentoOutraVenda) return "O";
  return "D";
}

void TF_DevolucaoMercadoriaAssistente::B_GerarPedidoClick(TObject* /*Sender*/) {
  if (MessageDlg("Confirma atualização do pedido? ", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  DevolucaoAberta& devolucao = Devolucao();
  // Nothing is booked when a product would come back beyond what was invoiced: told at once, and
  // checked again under the lock, where another clerk's return of the same order may have booked
  // some meanwhile.
  std::string alem = DevolucaoAlemDoFaturado(devolucao, true);
  if (!alem.empty()) {
    MessageDlg(alem, mtWarning, {mbOK});
    return;
  }
  // The return record and every returned product are one short transaction, which records the
  // return as a piece of the run: a failure leaves none of them.
  try {
    // Leaving the block by an exception destroys the transaction uncommitted before a handler's
    // body runs, so the handlers' dialogs don't hold locks while they wait for the user.
    data::Transaction passo(data::DatabaseByName("Data_Base"));
    alem = DevolucaoAlemDoFaturado(devolucao, true);
    // Thrown instead of returned, so that it takes the same rollback path as a failure. Its own
    // handler stands above the general one, which would show no reason.
    if (!alem.empty()) throw EDevolucaoAlemDoFaturado(alem);
    // Kept in the form because PedidoTitulosInstrucao reads it again on a later page.
    tipo_devolucao = LetraTipoDevolucao();
    double nota = devolucao.sequencial_nota_saida;
    // With distribuicao at 1 the invoice belongs to the order of the distribution, so that invoice
    // replaces the return's own. If the query finds no row, the return's number stands; if it
    // finds several, the first is used.
    if (devolucao.distribuicao == 1) {
      ReabreCom(Q_PedidoAgrupado, {{"sequencial_pedido", Variant(devolucao.sequencial_pedido)}});
      if (!Q_PedidoAgrupado.IsEmpty()) nota = Q_PedidoAgrupado.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
    }
    StoredProc1.ParamByName("P_SEQUENCIAL_PEDIDO").SetValue(Variant(devolucao.sequencial_pedido));
    StoredProc1.ParamByName("P_SEQUENCIAL_NOTA_SAIDA").SetValue(Variant(nota));
    StoredProc1.ParamByName("P_CODIGO_MOTIVO_DEVOLUCAO").SetValue(Variant(CurrencyEdit1->Value()));
    // Zero in the form means there is no order to abate from. It goes out as null, here and in the
    // item calls, so that 0 is not taken for an order number.
    StoredProc1.ParamByName("P_SEQUENCIAL_PEDIDO_ABATIMENTO")
        .SetValue(sequencial_pedido_abatimento != 0 ? Variant(sequencial_pedido_abatimento) : Variant::Null());
    StoredProc1.ParamByName("P_TIPO_DEVOLUCAO").SetValue(Variant(tipo_devolucao));
    StoredProc1.ExecProc();
    // An output parameter, filled by ExecProc. The item calls and the piece record below both need
    // it.
    devolucao.id_devolucao_pedido = StoredProc1.ParamByName("P_ID_DEVOLUCAO_PEDIDO").Value().AsDouble();
    data::Query& itens = devolucao.itens;
    // Starts from First because the cursor may stand on another row. A closed itens skips the
    // loop, and the return is then booked without product calls.
    if (itens.Active()) {
      itens.First();
      while (!itens.Eof()) {
        ExecutaSQL(kAtualizaPedido,
                   {{"id_devolucao_pedido", Variant(devolucao.id_devolucao_pedido)},
                    {"sequencial_pedido", Variant(devolucao.sequencial_pedido)},
                    {"codigo_motivo_devolucao", Variant(CurrencyEdit1->Value())},
                    {"sequencial_produto", itens.FieldByName("SEQUENCIAL_PRODUTO").Value()},
                    {"tipo_devolucao", Variant(tipo_devolucao)},
                    {"desconto", itens.FieldByName("DESCONTO").Value()},
                    {"quantidade_devolvida", itens.FieldByName("QUANTIDADE").Value()},
                    {"sequencial_pedido_abatimento",
                     sequencial_pedido_abatimento != 0 ? Variant(sequencial_pedido_abatimento) : Variant::Null()}});
        itens.Next();
      }
    }
    RegistraPecaDevolucao(TipoPeca::Devolucao, devolucao.id_devolucao_pedido);
    passo.Commit();
    MessageDlg("Processamento Concluído!", mtInformation, {mbOK});
    // Set after the commit, so "&Avançar >" opens only for a return that is really stored.
    atualiza_item = true;
    SpeedButton1->Enabled = false;
    SpeedButton2->Enabled = true;
  } catch (const EAbort&) {
    // Stands ahead of the general handler so that an abort travels on to the caller instead of
    // being taken for a failed attempt.
    throw;
  } catch (const EDevolucaoAlemDoFaturado& recusa) {
    // Told once the lock is given back; nothing was booked.
    devolucao.id_devolucao_pedido = 0;
    MessageDlg(recusa.what(), mtWarning, {mbOK});
    return;
  } catch (const std::exception&) {
    // The update is reported by its buttons alone: "&Avançar >" stays off and the user may try
    // again; nothing of the failed attempt is kept.
    devolucao.id_devolucao_pedido = 0;
    atualiza_item = false;
    SpeedButton2->Enabled = false;
    SpeedButton1->Enabled = true;
  }
  // Reached after success and after an ordinary failure: the button goes off once the return is
  // booked, so it can't be booked twice, and stays on for another try otherwise.
  B_GerarPedido->Enabled = !atualiza_item;
}

// Finds the order whose titles the instruction screen lists. It relies on tipo_devolucao, so
// B_GerarPedidoClick must have run before. With distribuicao at 1 the titles hang on the
// distribution's order: if order 500 was distributed under order 900, the result is 900, and it
// stays 500 when the query finds no row.
double TF_DevolucaoMercadoriaAssistente::PedidoTitulosInstrucao() {
  const DevolucaoAberta& devolucao = Devolucao();
  if (tipo_devolucao == "O") return sequencial_pedido_abatimento;
  if (devolucao.distribuicao != 1) return devolucao.sequencial_pedido;
  ReabreCom(Q_PedidoAgrupado, {{"sequencial_pedido", Variant(devolucao.sequencial_pedido)}});
  return Q_PedidoAgrupado.IsEmpty() ? devolucao.sequencial_pedido
                                    : Q_PedidoAgrupado.FieldByName("SEQUENCIAL_PEDIDO").AsFloat();
}

// Picks the parameter column that holds the preset instruction. The quebra_peso test must come
// before ParcialOuIntegral, since a kDevolucao return with quebra_peso satisfies both and would
// otherwise get the partial or integral code. A kRefaturamento return with quebra_peso is not
// caught by the first test and goes by its extensao. Null means that the screen opens without a
// preset.
Variant TF_DevolucaoMercadoriaAssistente::CodigoInstrucao() const {
  const DevolucaoAberta& d = Devolucao();
  if (d.tipo == kClassificacao || (d.tipo == kDevolucao && d.quebra_peso))
    return CampoParametro(d, "CLASSIFICACAO_SEM_ENVIO");
  if (ParcialOuIntegral(d))
    return CampoParametro(d, d.extensao == kParcial ? "CODIGO_INSTRUCAO_PARCIAL" : "CODIGO_INSTRUCAO_INTEGRAL");
  if (d.tipo == kBonificacao || d.tipo == kRetornoBonificacao) return CampoParametro(d, "CODIGO_BONIFICACAO");
  if (d.tipo == kDevolucaoAbatimentoOutraVenda) return CampoParametro(d, "DEVOLUCAO_OUTRA_VENDA_S_ENVIO");
  return Variant::Null();
}

namespace {

// Closed, empty and null all count as 0, so a missing total doesn't stop the screen from opening.
// The column is read from the current row; rows are not added up here.
double Total(const data::Query& itens, const char* coluna) {
  if (!itens.Active() || itens.IsEmpty() || itens.FieldByName(coluna).IsNull()) return 0;
  return itens.FieldByName(coluna).AsFloat();
}

// What the instruction screen reads of the open return, with the order whose titles it lists, the
// preset instruction and whether the period, company and select-all are locked.
DevolucaoInstrucao PreparaInstrucao(const DevolucaoAberta& aberta, double pedido, const Variant& codigo,
                                    bool travaSelecao) {
  DevolucaoInstrucao devolucao;
  devolucao.tipo = aberta.tipo;
  devolucao.extensao = aberta.extensao;
  devolucao.quebra_peso = aberta.quebra_peso;
  devolucao.distribuicao = aberta.distribuicao;
  devolucao.sequencial_pedido = aberta.sequencial_pedido;
  devolucao.id_devolucao_pedido = aberta.id_devolucao_pedido;
  // Filled from the integral column whatever the extensao, so the screen has that code even when
  // the preset below is the partial one.
  devolucao.codigo_instrucao_integral = CampoParametro(aberta, "CODIGO_INSTRUCAO_INTEGRAL");
  devolucao.TOTAL_GERAL = Total(aberta.itens, "TOTAL_GERAL");
  devolucao.TOTAL_DESCONTO = Total(aberta.itens, "TOTAL_DESCONTO");
  devolucao.TOTAL_DESCONTO_2 = Total(aberta.itens, "TOTAL_DESCONTO_2");
  devolucao.TOTAL_VALOR_ICMS_ST = Total(aberta.itens, "TOTAL_VALOR_ICMS_ST");
  devolucao.DESCONTO_SOBREPRECO = Total(aberta.itens, "DESCONTO_SOBREPRECO");
  // Without a representative row composicao keeps its initial value.
  if (aberta.representante.Active() && !aberta.representante.IsEmpty())
    devolucao.composicao = aberta.representante.FieldByName("COMPOSICAO").AsString();
  devolucao.sql_titulos = aberta.sql_titulos_abertos;
  devolucao.pedido_titulos = pedido;
  devolucao.trava_selecao = travaSelecao;
  devolucao.codigo_instrucao = codigo;
  // A null code skips the lookup, and a code that has no description gives an empty text instead
  // of an error.
  if (!codigo.IsNullOrEmpty()) {
    const Variant descricao = BuscaValor("korva_fin.INSTRUCAO_COBRANCA", "DESCRICAO", "CODIGO_INSTRUCAO", "", codigo);
    devolucao.descricao_instrucao = descricao.IsNullOrEmpty() ? std::string() : descricao.AsString();
  }
  return devolucao;
}

// The instructions the screen took back itself (at the integral return's check) are no longer
// pieces of the return.
void EsqueceInstrucoesRetiradas() {
  // Opened after the screen has closed, so this transaction is not held while the user works
  // there.
  data::Transaction transacao(data::DatabaseByName("Data_Base"));
  EsquecePecasRemovidas(TipoPeca::Instrucao);
  transacao.Commit();
}

// The instruction screen in return mode, shown modally and released.
void MostraInstrucoes(TComponent& owner, const DevolucaoInstrucao& dados) {
  // The cleanup runs on both paths, because the screen may have taken instructions back before it
  // failed. The original error is then passed on.
  try {
    MostraInstrucaoTituloDevolucao(owner, dados);
  } catch (...) {
    EsqueceInstrucoesRetiradas();
    throw;
  }
  EsqueceInstrucoesRetiradas();
}

}  // namespace

void TF_DevolucaoMercadoriaAssistente::B_InstrucaoClick(TObject* /*Sender*/) {
  // Turned off before the modal screen opens, and left off afterwards, since botoes doesn't touch
  // it.
  SpeedButton37->Enabled = false;
  // Called after success and after failure alike, so the wizard can move on even when the screen
  // raises; the error still reaches the caller.
  const auto botoes = [this] {
    SpeedButton35->Enabled = false;
    SpeedButton34->Enabled = true;
    SpeedButton5->Enabled = false;
    SpeedButton3->Enabled = true;
    SpeedButton8->Enabled = true;
  };
  try {
    const DevolucaoAberta& devolucao = Devolucao();
    // The final true locks the screen's selection to the order and code worked out here.
    MostraInstrucoes(*this, PreparaInstrucao(devolucao, PedidoTitulosInstrucao(), CodigoInstrucao(), true));
  } catch (...) {
    botoes();
    throw;
  }
  botoes();
}

// Differs from B_InstrucaoClick in three ways: it lists the titles of the returned order itself,
// even for type "O" or a distributed order; it leaves the selection unlocked; and it ignores
// quebra_peso. Kinds other than kDevolucao and kRefaturamento open without a preset code.
void TF_DevolucaoMercadoriaAssistente::SpeedButton6Click(TObject* /*Sender*/) {
  const auto botoes = [this] {
    SpeedButton9->Enabled = false;
    SpeedButton7->Enabled = true;
  };
  try {
    const DevolucaoAberta& devolucao = Devolucao();
    Variant codigo = Variant::Null();
    if (ParcialOuIntegral(devolucao))
      codigo = CampoParametro(devolucao,
                              devolucao.extensao == kParcial ? "CODIGO_INSTRUCAO_PARCIAL" : "CODIGO_INSTRUCAO_INTEGRAL");
    MostraInstrucoes(*this, PreparaInstrucao(devolucao, devolucao.sequencial_pedido, codigo, false));
  } catch (...) {
    botoes();
    throw;
  }
  botoes();
}

}  // namespace korva::sales
