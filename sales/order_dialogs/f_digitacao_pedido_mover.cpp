/*
 * Shows the order on the current row of the order list and has a database procedure move it to the
 * company picked in a combo box. The constructor only builds the controls and the query text;
 * FormShow fills in the order's figures and opens the company list. B_ConfirmarClick reads the
 * list's row again instead of the labels, so the list has to stay on the same order while the
 * dialog is open. Nothing is written before the user answers yes.
 */
#include "sales/order_dialogs/f_digitacao_pedido_mover.h"

#include <tuple>

#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "sales/order_list/f_digitacao_pedido.h"

namespace korva::sales {

namespace {

// A column absent from the query and a null value both give an empty string, so a caption built
// from them stays blank at that place.
std::string Texto(const data::Query& q, const char* nome) {
  const data::Field* campo = q.FindField(nome);
  return campo == nullptr || campo->IsNull() ? std::string() : campo->AsString();
}

// The "0" mask writes a numeric code without decimals or thousands separators, so 1234 comes out
// as "1234". Absent and null give an empty string, as in Texto.
std::string Codigo(const data::Query& q, const char* nome) {
  const data::Field* campo = q.FindField(nome);
  return campo == nullptr || campo->IsNull() ? std::string() : FormatFloat("0", campo->AsFloat());
}

}  // namespace

KORVA_REGISTER_FORM_ON(TF_DigitacaoPedidoMover, TF_DigitacaoPedido);

TF_DigitacaoPedidoMover::TF_DigitacaoPedidoMover(TComponent* owner, TF_DigitacaoPedido& lista)
    : TF_Single_Form5(owner), lista_(lista) {
  Caption = "Mover Pedido";
  SetName("F_DigitacaoPedidoMover");
  Width = 720;

  Q_Empresa.Name = "Q_Empresa";
  // CODIGO_EMPRESA_ORIGEM has to be set before each Open, which FormShow does. The sort is on the
  // composed text, "(02) ..." before "(10) ...", so the zero padding is what puts company 2 ahead
  // of company 10.
  Q_Empresa.SQL.SetText(
      "SELECT E.CODIGO_EMPRESA, '(' || LPAD(E.CODIGO_EMPRESA, 2, '0') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL\n"
      "  FROM korva_fis.empresa E\n"
      " WHERE E.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM korva.empresas_permitidas)\n"
      "   AND E.CODIGO_EMPRESA <> :CODIGO_EMPRESA_ORIGEM\n"
      " ORDER BY 2");
  DS_Empresa.SetDataSet(&Q_Empresa);

  gbPedidoOrigem = Add<TGroupBox>("gbPedidoOrigem");
  gbPedidoOrigem->Caption = "Pedido Origem";
  // Each caption of the order before the figure it names.
  const std::tuple<TLabel**, const char*, TLabel**, const char*> rotulos[] = {
      {&Label1, "Empresa", &lblEmpresa, "lblEmpresa"},        {&Label2, "Pedido", &lblPedido, "lblPedido"},
      {&Label3, "Agente", &lblAgente, "lblAgente"},           {&Label4, "Cliente", &lblCliente, "lblCliente"},
      {&Label5, "Categoria", &lblCategoria, "lblCategoria"}, {&Label6, "Total Pedido", &lblTotalPedido, "lblTotalPedido"}};
  // Two figures a row, each row a panel of its own, captions and figures of fixed widths (as wide
  // as their usual texts): the columns line up and nothing moves as the figures fill in.
  int n = 1;
  // Kept outside the loop because the second figure of a row goes into the panel opened for the
  // first.
  TPanel* linha = nullptr;
  for (const auto& [rotulo, texto, valor, nome] : rotulos) {
    // n is still the number of the label about to be made, so 1, 3 and 5 open pnlLinha1, pnlLinha2
    // and pnlLinha3, while 2, 4 and 6 reuse the open panel.
    if (n % 2 == 1) {
      linha = Add<TPanel>("pnlLinha" + std::to_string(n / 2 + 1), gbPedidoOrigem);
      linha->BevelOuter = bvNone;
    }
    *rotulo = Add<TLabel>("Label" + std::to_string(n++), linha);
    (*rotulo)->Caption = texto;
    (*rotulo)->AutoSize = false;
    (*rotulo)->Width = 80;
    *valor = Add<TLabel>(nome, linha);
    (*valor)->AutoSize = false;
    (*valor)->Width = 220;
  }

  Label7 = Add<TLabel>("Label7");
  Label7->Caption = "Empresa Destino";
  ComboEmpresa = Add<TDBLookupComboBox>("ComboEmpresa");
  ComboEmpresa->ListSource = &DS_Empresa;
  ComboEmpresa->KeyField = "CODIGO_EMPRESA";
  ComboEmpresa->ListField = "RAZAO_SOCIAL";
  B_Confirmar = Add<TSpeedButton>("B_Confirmar", ToolBar1);
  B_Confirmar->Caption = "&Confirmar";
  B_Confirmar->OnClick = [this](TObject* s) { B_ConfirmarClick(s); };
}

// Reads everything again at each showing, as the list may be on another order by then.
void TF_DigitacaoPedidoMover::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  const data::Query& pedido = lista_.MainTable;
  const Variant empresa = pedido.FieldByName("CODIGO_EMPRESA").AsVariant();
  const Variant nomeEmpresa = BuscaValor("korva_fis.empresa", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", empresa);
  lblEmpresa->Caption = Codigo(pedido, "CODIGO_EMPRESA") + " - " + (nomeEmpresa.IsNull() ? "" : nomeEmpresa.AsString());
  lblPedido->Caption = Codigo(pedido, "NUMERO_PEDIDO");
  lblAgente->Caption =
      Codigo(pedido, "CODIGO_ENTIDADE_REPRESENTANTE") + " - " + Texto(pedido, "NOME_FANTASIA_REPRESENTANTE");
  lblCliente->Caption = Codigo(pedido, "CODIGO_ENTIDADE_CLIENTE") + " - " + Texto(pedido, "NOME_FANTASIA_CLIENTE");
  lblCategoria->Caption = Codigo(pedido, "SEQUENCIAL_CATEGORIA_PEDIDO") + " - " + Texto(pedido, "DESCRICAO_CATEGORIA");
  lblTotalPedido->Caption = FormatFloat(",0.00", pedido.FieldByName("VALOR_TOTAL_GRID").AsFloat());

  // The query is closed first so that the new origin company takes effect when it opens again.
  Q_Empresa.Close();
  Q_Empresa.ParamByName("CODIGO_EMPRESA_ORIGEM").SetValue(empresa);
  Q_Empresa.Open();
  Q_Empresa.First();
  // Preselects the first company in the sort order. When the user has no other company to choose,
  // no key is set here and B_ConfirmarClick handles the empty choice.
  if (!Q_Empresa.IsEmpty()) ComboEmpresa->SetKeyValue(Q_Empresa.FieldByName("CODIGO_EMPRESA").AsVariant());
}

void TF_DigitacaoPedidoMover::B_ConfirmarClick(TObject* /*Sender*/) {
  const Variant destino = ComboEmpresa->KeyValue();
  // With no company to move to there is nothing to confirm.
  if (destino.IsNullOrEmpty()) {
    MessageDlg("Informe a Empresa Destino.", mtWarning, {mbOK});
    return;
  }
  const data::Query& pedido = lista_.MainTable;
  if (MessageDlg("O Pedido " + Codigo(pedido, "NUMERO_PEDIDO") + " será cancelado na Empresa " +
                     Codigo(pedido, "CODIGO_EMPRESA") + " e será movido para a Empresa " +
                     FormatFloat("0", destino.AsDouble()) + ". Confirma a operação?",
                 mtConfirmation, mbYesNo) != mrYes)
    return;
  data::Query mover("Data_Base");
  mover.SQL.SetText(
      "BEGIN\n"
      "  korva_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(:SEQUENCIAL_PEDIDO_ORIGEM, :CODIGO_EMPRESA_DESTINO);\n"
      "  COMMIT;\n"
      "END;");
  // The procedure is given the order's SEQUENCIAL_PEDIDO, whereas the question above showed the
  // user its NUMERO_PEDIDO; the two are separate columns.
  mover.ParamByName("SEQUENCIAL_PEDIDO_ORIGEM").SetValue(pedido.FieldByName("SEQUENCIAL_PEDIDO").AsVariant());
  mover.ParamByName("CODIGO_EMPRESA_DESTINO").SetValue(destino);
  // The COMMIT is part of the block, so the move is final once this returns. An error raised by
  // the procedure leaves the block before the COMMIT.
  mover.ExecSQL();
  Close();
}

}  // namespace korva::sales
