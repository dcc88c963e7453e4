// The credit panel of the order detail once the credit row is read: money formats, the colours of
// the available balance and of the replication note, the logo of the outside credit-analysis
// supplier, the refresh of the replicated credit history and the credit-request button.
#include "frame/korva_lookups.h"
#include "platform/ui/dialogs.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

// Attaches the handler that runs after each opening of the credit query and creates the refresh
// button and the logo panel. It needs pnlSituacao, gbSituacaoCliente and
// dbObsAtualizacaoLimiteCredito, so ConstroiCredito must have run before.
void TF_DigitacaoPedidoDetalhe::ConstroiPainelCredito() {
  Q_Credito_Cliente.AfterOpen = [this](data::DataSet& ds) { Q_Credito_ClienteAfterOpen(ds); };
  Q_LogoAnaliseCredito.Name = "Q_LogoAnaliseCredito";
  // Returns a row only for a client whose FORMA_ANALISE_CREDITO is '2', the same value that
  // Q_Credito_ClienteAfterOpen tests before opening it. The two must change together.
  Q_LogoAnaliseCredito.SQL.SetText(
      "SELECT /*PRG# 270*/ T.ID_TIPO_ANALISE_CREDITO, T.SUPPLIER_LOGOTIPO\n"
      "  FROM korva_fin.cliente C, korva_fin.tipo_analise_credito T\n"
      " WHERE T.ID_TIPO_ANALISE_CREDITO = TO_NUMBER(C.FORMA_ANALISE_CREDITO)\n"
      "   AND C.FORMA_ANALISE_CREDITO = '2'\n"
      "   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE");
  Q_ValidaBotaoSolicitaCredito.Name = "Q_ValidaBotaoSolicitaCredito";
  // USER is the Oracle account of the session, so the permission depends on the database login and
  // on the company given.
  Q_ValidaBotaoSolicitaCredito.SQL.SetText(
      "SELECT /*PRG# 270*/ P.ATIVAR_CONTROLE_ANALI_CREDITO, A.SOLICITAR_CREDITO\n"
      "  FROM korva_ven.parametros P, korva_ven.permissao_analise_credito A\n"
      " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "   AND A.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
      "   AND A.USUARIO = USER");

  // Both are hidden until the credit row says the replicated history is in use.
  dbObsAtualizacaoLimiteCredito->Visible = false;
  btnAtualizaLimiteCredito = Add<TSpeedButton>("btnAtualizaLimiteCredito", pnlSituacao);
  btnAtualizaLimiteCredito->Hint = "Atualizar Situação do Cliente";
  btnAtualizaLimiteCredito->Visible = false;
  btnAtualizaLimiteCredito->OnClick = [this](TObject* s) { btnAtualizaLimiteCreditoClick(s); };
  pnlLogoAnaliseCredito = Add<TPanel>("pnlLogoAnaliseCredito", gbSituacaoCliente);
  pnlLogoAnaliseCredito->Visible = false;
  imgFoto = Add<TImage>("imgFoto", pnlLogoAnaliseCredito);
  imgFoto->Align = alClient;
  imgFoto->Stretch = true;
  imgFoto->Proportional = true;
}

// Brings the panel into line with the row just read. It runs at each opening, so whatever one
// client's row switches on has to be switched back when the next row is of the other kind.
void TF_DigitacaoPedidoDetalhe::Q_Credito_ClienteAfterOpen(data::DataSet& DataSet) {
  // FindField lets a field be absent, so the same list serves whichever SQL text
  // AbreCreditoCliente has put in the query.
  for (const char* campo : {"VALOR_LIMITE_PEDIDO_REDE", "VALOR_LIMITE_PEDIDO", "VALOR_DEBITO_TOTAL",
                            "VALOR_CREDITO_TOTAL", "VALOR_DISPONIVEL", "VALOR_DISPONIVEL_EXIBICAO",
                            "VALOR_DEBITO_FINANCEIRO", "VALOR_TOLERANCIA_CTG", "VALOR_DEBITO_PEDIDOS_PENDENTES",
                            "VALOR_DEBITO_PED_EXIBICAO"})
    if (data::Field* f = DataSet.FindField(campo)) f->DisplayFormat = "#,###,###,##0.00";

  dbObsAtualizacaoLimiteCredito->Font.Color =
      DataSet.FieldByName("SITUACAO_ATUALIZACAO").AsInteger() == 0 ? clRed : clBlack;
  // A balance of exactly 0 is already red; 0.01 is navy. Both controls get the colour because
  // ExibeLimitesRede decides which of them is seen.
  const TColor saldo = DataSet.FieldByName("VALOR_DISPONIVEL").AsFloat() <= 0 ? clRed : clNavy;
  dbSaldoC->Font.Color = dbSaldoR->Font.Color = saldo;

  if (DataSet.FieldByName("FORMA_ANALISE_CREDITO").AsString() == "2") {
    // The client's credit is analysed by an outside supplier: its logo takes the place of the
    // refresh and of the credit request.
    pnlLogoAnaliseCredito->Visible = true;
    dbObsAtualizacaoLimiteCredito->Visible = false;
    btnAtualizaLimiteCredito->Visible = false;
    B_SolicitaCredito->Visible = false;
    Q_LogoAnaliseCredito.Close();
    Q_LogoAnaliseCredito.ParamByName("CODIGO_CLIENTE").SetValue(DataSet.FieldByName("CODIGO_CLIENTE").Value());
    Q_LogoAnaliseCredito.Open();
    // Without a logo row the picture is set to empty bytes, so the logo of an earlier client
    // doesn't stay on screen.
    imgFoto->PictureData =
        Q_LogoAnaliseCredito.IsEmpty() ? Bytes() : Q_LogoAnaliseCredito.FieldByName("SUPPLIER_LOGOTIPO").AsBytes();
    // Leaving here also skips AplicaBotaoSolicitaCredito, which keeps the credit request hidden
    // for these clients.
    return;
  }
  pnlLogoAnaliseCredito->Visible = false;
  Q_LogoAnaliseCredito.Close();
  imgFoto->PictureData.clear();
  const bool rpl = !vUtilizaLimiteCreditoRpl.IsNullOrEmpty() && vUtilizaLimiteCreditoRpl.AsDouble() == 1;
  if (rpl) dbObsAtualizacaoLimiteCredito->Visible = btnAtualizaLimiteCredito->Visible = true;
  // Must come after the logo panel has been hidden, because the method reads that panel's
  // visibility to decide on the button.
  AplicaBotaoSolicitaCredito();
}

// Decides the credit-request button from two separate flags: the company's control makes it
// visible, and the user's permission makes it usable. With 1 and 0 the user sees the button but
// can't press it.
void TF_DigitacaoPedidoDetalhe::AplicaBotaoSolicitaCredito() {
  Q_ValidaBotaoSolicitaCredito.Close();
  Q_ValidaBotaoSolicitaCredito.ParamByName("CODIGO_EMPRESA").SetValue(EmpresaAtual());
  Q_ValidaBotaoSolicitaCredito.Open();
  // A user without a permission row gets no row: the button is hidden and disabled.
  const bool permissao = !Q_ValidaBotaoSolicitaCredito.IsEmpty();
  // permissao is tested first so that the fields are read only when there is a row.
  B_SolicitaCredito->Visible = permissao && !pnlLogoAnaliseCredito->Visible &&
                               Q_ValidaBotaoSolicitaCredito.FieldByName("ATIVAR_CONTROLE_ANALI_CREDITO").AsInteger() == 1;
  B_SolicitaCredito->Enabled =
      permissao && Q_ValidaBotaoSolicitaCredito.FieldByName("SOLICITAR_CREDITO").AsInteger() == 1;
}

// Asks for confirmation, checks that the order has a client, and leaves the work to
// AbreCreditoCliente, which calls the refresh procedure only while
// vExecutouAtualizacaoLimiteCredCliente is false.
void TF_DigitacaoPedidoDetalhe::btnAtualizaLimiteCreditoClick(TObject* /*Sender*/) {
  if (MessageBox("Deseja sincronizar os dados do cliente (Informações de Crédito) de acordo com a Matriz?",
                 ".:: Atenção ::.", MB_YESNO + MB_ICONWARNING) != IDYES)
    return;
  const data::Field& cliente = Campo("CODIGO_CLIENTE");
  if (cliente.IsNull() || cliente.AsString().empty()) {
    MessageBox("É necessário informar o cliente para poder atualizar a Situação !!", ".:: Advertência ::.",
               MB_OK + MB_ICONWARNING);
    // The panel gets the focus only when DBEdit4 can't take it.
    if (!sales::TentaFocar(DBEdit4)) sales::TentaFocar(Panel_AgenteCliente);
    return;
  }
  // The second question appears only after a refresh has already been tried. Answering no keeps
  // the flag set, so the call below reads the credit row again without running the procedure.
  if (vExecutouAtualizacaoLimiteCredCliente &&
      MessageBox("O cliente deste pedido já atualizou os dados recentemente. Deseja realmente atualizar os dados "
                 "novamente?",
                 ".:: Atenção ::.", MB_YESNO + MB_ICONWARNING) == IDYES)
    vExecutouAtualizacaoLimiteCredCliente = false;
  AbreCreditoCliente();
}

}  // namespace korva
