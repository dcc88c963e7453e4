// The load-list detail form as a whole: what it does when it is shown, the save and the close,
// the Enter key, the two page controls' changes, the header enabling and the form height.
#include <algorithm>
#include <iterator>

#include "frame/korva_lookups.h"
#include "invoicing/detalhe_romaneio/consultas.h"
#include "invoicing/detalhe_romaneio/detalhe_romaneio_itens_queries.h"
#include "invoicing/detalhe_romaneio/detalhe_romaneio_queries.h"
#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/dispatch.h"

namespace korva::invoicing {

namespace {

// The first digit of the freight modality: 0 (issuer) and 3 (own transport, by the issuer) are
// the modalities in which the company carries the freight.
char PrimeiroDigito(int modalidade) { return std::to_string(modalidade).front(); }

bool ModalidadeComFrete(int modalidade) {
  const char primeiro = PrimeiroDigito(modalidade);
  return primeiro == '0' || primeiro == '3';
}

}  // namespace

// --- show ---

void TF_Faturamento_Detalhe_Romaneio::FormShow(TObject* Sender) {
  TF_Faturamento& faturamento = Faturamento();
  data::Query& romaneio = Romaneio();
  const Variant sequencial = romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant();
  const Variant empresa = romaneio.FieldByName("CODIGO_EMPRESA").AsVariant();

  std::string mascara;
  MascaraPlaca(romaneio.FieldByName("UF_PLACA").AsString(), mascara);
  romaneio.FieldByName("PLACA_VEICULO").EditMask = mascara;

  vCodigoModalidadeFrete = static_cast<int>(Valor(romaneio, "CODIGO_MODALIDADE_FRETE"));
  FirstTabField = DBEdit2;
  pgc_dados_gerais->SetActivePage(TBS_dados_gerais);
  PageControl1->SetActivePageIndex(0);
  vCodigoVeiculoOld = Valor(romaneio, "CODIGO_VEICULO");

  TF_DetailGrid2::FormShow(Sender);

  const bool semNotas = Valor(romaneio, "NOTAS_FISCAIS") <= 0;
  for (TPanel* painel : {Panel1, Panel2, Panel5}) painel->Enabled = semNotas;

  B_importar->Enabled = faturamento.cbPendentes->Checked();
  vExecutouAtualizacaoLimiteCredCliente = false;

  ReabreConsulta(Q_Parametros, {{"CODIGO_EMPRESA", empresa}});
  ReabreConsulta(Q_ParametrosExportacao,
                 {{"CODIGO_EMPRESA", faturamento.Q_Empresa.Active() && !faturamento.Q_Empresa.IsEmpty()
                                         ? faturamento.Q_Empresa.FieldByName("CODIGO_EMPRESA").AsVariant()
                                         : Variant(0)}});
  Q_Funcionario.Close();
  Q_Funcionario.Open();
  ReabreConsulta(Q_Certificado, {{"SEQUENCIAL_ROMANEIO", sequencial}});
  ReabreConsulta(Q_PedidoFrete, {{"SEQUENCIAL_ROMANEIO", sequencial}});
  ReabreConsulta(Q_PesoBruto, {{"SEQUENCIAL_ROMANEIO", sequencial}});

  const Variant saida = romaneio.FieldByName("DATA_SAIDA").AsVariant();
  ReabreConsulta(Q_Pesagem, {{"CODIGO_EMPRESA", empresa},
                             {"PLACA", romaneio.FieldByName("PLACA_VEICULO").AsVariant()},
                             {"DATA_INICIAL", VarIsNull(saida) ? saida : Variant(saida.AsDouble() - 1)},
                             {"DATA_FINAL", saida}});

  MASK_CNPJ = VarToStr(ValorConfig("MASCARA_CNPJ"));
  ReabreValePedagio();
  ReabrePagamentoFrete();

  const auto semMascarasDePlaca = [&] {
    for (const char* campo : {"PLACA_VEICULO", "PLACA_CARRETA", "PLACA_CARRETA2"})
      romaneio.FieldByName(campo).EditMask.clear();
    v_pedido_exportacao = true;
  };
  v_pedido_exportacao = false;
  if (Q_Parametros.IsEmpty() || Q_Parametros.FieldByName("CODIGO_PAIS").AsInteger() != 55) semMascarasDePlaca();

  HabilitaTipoOperacaoTransportadora();

  ReabreConsulta(Q_Cliente, {{"SEQUENCIAL_ROMANEIO", sequencial}});
  if (!Q_Cliente.IsEmpty()) {
    const std::string tipo = Q_Cliente.FieldByName("TIPO_LIMITE_PEDIDO").AsString();
    if (tipo == "P") Label20->Caption = "Limite p/ Pedido";
    if (tipo == "D") Label20->Caption = "Limite p/ Dia";
  }
  for (Q_Cliente.First(); !Q_Cliente.Eof(); Q_Cliente.Next()) {
    if (Q_Cliente.FieldByName("TIPO_ENTIDADE").AsString() != "E") continue;
    semMascarasDePlaca();
    cxGridItensNR_LOTE->Editing = true;
  }

  if (!Q_ParametrosExportacao.IsEmpty()) {
    const std::string mascaraContainer = Q_ParametrosExportacao.FieldByName("MASCARA_NUMERO_CONTAINER").AsString();
    if (!mascaraContainer.empty()) romaneio.FieldByName("NUMERO_CONTAINER").EditMask = mascaraContainer;
  }

  if (romaneio.FieldByName("ID_PESAGEM").IsNull()) {
    DBEdit1->Enabled = true;
    cmbUF->Enabled = true;
  } else {
    DBEdit1->Enabled = false;
    cmbUF->Enabled = false;
    if (romaneio.FieldByName("PLACA_VEICULO").IsNull()) DBEdit13Exit(this);
  }

  MostraModoFrete();

  try {
    vUtilizaLimiteCreditoRpl = BuscaValor("korva_ven.parametros", "utiliza_limite_credito_rpl", "codigo_empresa", "",
                                          EmpresaAtual());
    if (VarIsNull(vUtilizaLimiteCreditoRpl)) vUtilizaLimiteCreditoRpl = Variant(0);
  } catch (const Exception&) {
    vUtilizaLimiteCreditoRpl = Variant(0);  // the replicated figures are optional: read the live ones
  }

  Q_VerificaItensSemLeitorMorvaldi.SQL.SetText(
      "SELECT COUNT(1) total, NVL(SUM(DECODE(v.expedido, 1, 1, 0)), 0) total_expedido FROM (" +
      Q_ItensSemLeitorMorvaldi.SQL.Text() + ") v WHERE v.sequencial_pedido = :sequencial_pedido");
  Q_VerificaItensSemLeitorMorvaldi.ParamByName("SEQUENCIAL_PEDIDO").SetDataType(data::ftFloat);

  ReabreConsulta(Q_Item_Pedido, {{"SEQUENCIAL_ROMANEIO", sequencial}});
  AtualizaTotalItens();
  RegravaItensSemLeitorMorvaldi();

  const bool comItens = !Q_Item_Pedido.IsEmpty();
  CheckBox1->Visible = comItens;
  b_ImportaPesos->Visible = comItens;
  CheckBox1Click(this);

  ExibeContainer();

  const bool certificados = Q_Parametros.FieldByName("UTILIZA_CONTROLE_CSN").AsInteger() == 1 && !faturamento.frete;
  TabSheet3->TabVisible = certificados;
  lblCarregamento->Visible = certificados;
  DBEditCarregamento->Visible = certificados;

  const bool seloFiscal = Q_Parametros.FieldByName("UTILIZA_SELO_FISCAL").AsInteger() == 1;
  for (TControl* controle : std::initializer_list<TControl*>{lblSeloFiscal, DBEditSeloNumero, DBEditSeloDigito,
                                                            lblSerieSelo, DBEditSeloSerie})
    controle->Visible = seloFiscal;
  if (seloFiscal) Panel1->Width -= 22;

  AbreCreditoCliente();
  DBEdit2Exit(this);

  const std::string local = romaneio.FieldByName("LOCAL_EXPEDICAO").AsString();
  TabExpedicaoArmazem->TabVisible = local == "A" || local == "M";
  if (TabExpedicaoArmazem->TabVisible) {
    pgcArmazem->SetActivePageIndex(0);
    cxGridPedidosArmazem->FullExpand();
  }
  ExibeImportacaoArmazem();

  BloqueiaPesagemExpedicao();

  usuario = UsuarioAtual();
  ReabreConsulta(Q_PermissaoFuncionario, {{"USUARIO", Variant(usuario)}});
  const auto permite = [&](const char* campo) {
    return !Q_PermissaoFuncionario.IsEmpty() && Valor(Q_PermissaoFuncionario, campo) != 0;
  };
  DBEditGanchos->Enabled = permite("PERMITE_INF_QTDE_GANCHOS_ROMAN");
  DBEditGanchos->Color = DBEditGanchos->Enabled ? clWindow : clBtnFace;
  DBEditPallets->Enabled = permite("PERMITE_INF_QTDE_PALLET_ROMAN");
  DBEditPallets->Color = DBEditPallets->Enabled ? clWindow : clBtnFace;

  Q_UF.Close();
  Q_UF.Open();

  cxGridItensPESO_BRUTO->Editing = comItens && Valor(Q_Item_Pedido, "INF_PESO_BRUTO_FECHA_ROMANEIO") != 0;

  vReterICMSFrete = false;
  if (!FreteAutomatico()) {
    vReterICMSFrete = !Q_PedidoFrete.IsEmpty() && Valor(Q_PedidoFrete, "POSSUI_PEDIDO_INTERESTADUAL") >= 1 &&
                      Q_Parametros.FieldByName("RETENCAO_ICMS_FRETE").AsInteger() == 1 &&
                      romaneio.FieldByName("FRETE").AsString() == "E";
  }
  for (TGridColumn* coluna : {cxGridFretePedidoALIQUOTA_RETENCAO, cxGridFretePedidoBASE_RETENCAO,
                              cxGridFretePedidoCFOP_RETENCAO, cxGridFretePedidoVALOR_RETENCAO})
    coluna->Visible = vReterICMSFrete;
  cPedidoFrete = std::make_unique<TPedidoFrete>();

  cxGridItensNR_LOTE->Visible = Q_Parametros.FieldByName("INF_NUMERO_LOTE_PRODUTO").AsInteger() == 1;

  ReabreConsulta(Q_ModalidadePadrao, {{"VERSAO_XML_NFE", Q_Parametros.FieldByName("VERSAO_XML_NFE").AsVariant()}});
  if (romaneio.FieldByName("CODIGO_MODALIDADE_FRETE").IsNull() && !Q_ModalidadePadrao.IsEmpty())
    cmbModalidadeFrete->SetKeyValue(Q_ModalidadePadrao.FieldByName("CODIGO_MODALIDADE_FRETE").AsVariant());

  ExibeItensSemLeitor();

  if (!PageControl1->Visible) Height -= PageControl1->Height;
  if (Panel5->Visible) Height += Panel5->Height;

  b_CalcularFrete->Left = ToolButton1->Left + ToolButton1->Width;
  b_FecharFrete->Left = b_CalcularFrete->Left + b_CalcularFrete->Width;

  if (PageControl1->Visible) MostraPrimeiraPagina();

  if (tbsTransporte->TabVisible) {
    Q_TipoCarga.Close();
    Q_TipoCarga.Open();
    if (!romaneio.FieldByName("CODIGO_PRODUTO").IsNull()) {
      const double produto = Valor(romaneio, "CODIGO_PRODUTO");
      std::string ncm, gtin;
      BuscaNCMProduto(ncm, produto);
      BuscaGTINProduto(gtin, produto, Valor(faturamento.Q_Empresa, "CODIGO_EMPRESA"));
      LBL_NCM->Caption = ncm;
      LBL_GTIN->Caption = gtin;
    }
    PreencheDadosTransporte();
    PageControl1->SetActivePage(tbsTransporte);
  }

  AtualizaRemessaFormacaoLote();

  if (TabPedidoSemLeitor->TabVisible)
    PageControl1->SetActivePage(TabPedidoSemLeitor);
  else if (TabPedidoSemLeitorMorvaldi->TabVisible)
    PageControl1->SetActivePage(TabPedidoSemLeitorMorvaldi);

  HabilitaDadosRomaneio();
  // The header enabling turns the weighing's search button on again; a weighing that expedition
  // asked for stays locked.
  BloqueiaPesagemExpedicao();
  DBEdit2Exit(this);
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();

  if (PageControl1->Visible) {
    MostraPrimeiraPagina();
    cxGridItens->FullExpand();
  }

  btnEncerrar->Enabled = romaneio.FieldByName("DATA_FATURAMENTO").IsNull();
  ExibeSituacaoEncerramento(romaneio.FieldByName("NUMERO_LACRE").AsString());
  HabilitaColunasExportacao();
  ProcessMessages();
}

void TF_Faturamento_Detalhe_Romaneio::MostraModoFrete() {
  TF_Faturamento& faturamento = Faturamento();
  if (!faturamento.frete) {
    if (Q_Parametros.FieldByName("IMPORTA_PESOS_PEDIDO").AsInteger() == 1) ImportaPesosPedido();
    Panel2->Visible = true;
    GroupBox4->Visible = true;
    b_ImportaPesos->Visible = true;
    TabSheet2->TabVisible = false;
    TabFreteAutomatico->TabVisible = false;
    TBS_frete->TabVisible = false;
    b_CalcularFrete->Visible = false;
    b_FecharFrete->Visible = false;
    PanelSetorEntrega->Visible = false;
    vRamoAtividade = VarToStr(BuscaValor("korva_fis.empresa", "ramo_atividade", "codigo_empresa", "",
                                         Romaneio().FieldByName("CODIGO_EMPRESA").AsVariant()));
    return;
  }
  vRamoAtividade.clear();
  CheckBox1->Visible = false;
  b_ImportaPesos->Visible = false;
  Panel2->Visible = false;
  GroupBox4->Visible = false;
  TBS_frete->TabVisible = true;
  AbreFrete();
  const bool automatico = FreteAutomatico();
  for (TDBEdit* edit : {edtValorFreteTabela, edtValorDescarga, edtValorPedagio, edtValorSeguro}) {
    edit->ReadOnly = automatico;
    edit->Color = automatico ? clBtnFace : clWindow;
  }
  b_AlterarFrete->Visible = automatico;
  b_CalcularFrete->Visible = automatico;
  b_FecharFrete->Visible = true;
  TabSheet2->TabVisible = !automatico;
  TabFreteAutomatico->TabVisible = automatico;
  PanelSetorEntrega->Visible = automatico;
  PanelNumeroRomaneio->Visible = automatico;
  if (automatico) {
    ReabreConsulta(Q_FretePedidoAutomatico,
                   {{"SEQUENCIAL_ROMANEIO", Romaneio().FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()}});
    AtualizaValoresTela();
    HabilitaBotoesFrete();
    AtualizaFretePedidos();
  } else {
    AtualizaFretePedidos();
    HabilitaBotoesFrete();
  }
  // The spacer and the typed freight rate follow the modality: none for modalities without freight
  // to pay (1, 2, 4, 9), shown for the issuer's freight (0, 3); other modalities leave them.
  const char primeiro = PrimeiroDigito(vCodigoModalidadeFrete);
  const bool semFrete = primeiro == '1' || primeiro == '2' || primeiro == '4' || primeiro == '9';
  if (!semFrete && !ModalidadeComFrete(vCodigoModalidadeFrete)) return;
  Panel9->Visible = !semFrete;
  if (!automatico) {
    edtValorFreteTabela->Enabled = !semFrete;
    edtValorFreteTabela->Color = semFrete ? clMenu : clWindow;
  }
}

// With expedition's plate request, a load list that has its weighing keeps it: the weighing, its
// search, the plate and its state are locked.
void TF_Faturamento_Detalhe_Romaneio::BloqueiaPesagemExpedicao() {
  const data::Query& parametros = Faturamento().Q_Parametros;
  if (!parametros.Active() || parametros.IsEmpty() || parametros.FieldByName("SOLICITA_PLACA_EXPEDICAO").AsInteger() != 1 ||
      Romaneio().FieldByName("ID_PESAGEM").IsNull())
    return;
  for (TControl* controle : std::initializer_list<TControl*>{DBEdit13, btn_pesagem, DBEdit1, cmbUF}) {
    controle->Enabled = false;
    controle->Color = clMenu;
  }
}

// The lower pages open on their first page whose tab is shown (page 0 may be hidden: the items of
// a company of line "OUTR" are on page 1).
void TF_Faturamento_Detalhe_Romaneio::MostraPrimeiraPagina() {
  for (int i = 0; i < PageControl1->PageCount(); ++i) {
    if (!PageControl1->Pages(i)->TabVisible) continue;
    PageControl1->SetActivePageIndex(i);
    return;
  }
}

// The container panel shows when an order of the load list has a container (or the company's
// country asks for it); the load list then takes the first container's number.
void TF_Faturamento_Detalhe_Romaneio::ExibeContainer() {
  data::Query& romaneio = Romaneio();
  ReabreConsulta(Q_Container, {{"SEQUENCIAL_ROMANEIO", romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()}});
  if (!Q_Container.IsEmpty() || VarToStr(ValorConfig("CODIGO_PAIS_EMPRESA")) == "5860") {
    Panel5->Visible = true;
    if (!EmEdicao(romaneio)) romaneio.Edit();
    romaneio.FieldByName("NUMERO_CONTAINER")
        .SetValue(Q_Container.IsEmpty() ? Variant::Null() : Q_Container.FieldByName("NUMERO_CONTAINER").AsVariant());
  } else {
    Panel5->Visible = false;
  }
}

// The items' "Quantidade", "Peso" and "Em Falta" of an indirect-export order stay read-only once
// the first item's export links exist.
void TF_Faturamento_Detalhe_Romaneio::HabilitaColunasExportacao() {
  if (!Q_Item_Pedido.Active() || Q_Item_Pedido.IsEmpty()) return;
  Q_Item_Pedido.First();
  bool editavel = false;
  if (Q_Item_Pedido.FieldByName("VENDA_EXPORTACAO_INDIRETA").AsInteger() != 1) {
    editavel = btnEncerrar->Caption == "&Fechar Romaneio";
  } else {
    const Variant links = ValorConsulta(kSqlItemPossuiExportacao, {{"SEQUENCIAL_ITEM_PEDIDO",
                                                                     Q_Item_Pedido.FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsVariant()}});
    editavel = NumeroOuZero(links) == 0 && btnEncerrar->Caption != "&Reabrir Romaneio";
  }
  for (TGridColumn* coluna : {cxGridItensQUANTIDADE, cxGridItensPESO, cxGridItensEM_FALTA}) coluna->Editing = editavel;
}

bool TF_Faturamento_Detalhe_Romaneio::FreteAutomatico() {
  return Q_Parametros.Active() && !Q_Parametros.IsEmpty() &&
         Q_Parametros.FieldByName("CALCULA_FRETE_AUTOMATICO").AsInteger() != 0;
}

bool TF_Faturamento_Detalhe_Romaneio::FreteFechado() {
  return !Romaneio().FieldByName("DATA_FECHAMENTO_FRETE").IsNull();
}

// --- header and height ---

void TF_Faturamento_Detalhe_Romaneio::HabilitaDadosRomaneio() {
  const bool semNotas = Valor(Romaneio(), "NOTAS_FISCAIS") <= 0;
  const TComponent* const paineis[] = {Panel1, Panel2, Panel5, PanelNumeroRomaneio, pnlDadosEsquerda, pnlPlacaVeiculo};
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* controle = dynamic_cast<TControl*>(Components(i));
    if (controle == nullptr) continue;
    const TComponent* pai = controle->Parent();
    if (std::find(std::begin(paineis), std::end(paineis), pai) == std::end(paineis)) continue;
    if (dynamic_cast<TDBEdit*>(controle) != nullptr || dynamic_cast<TDBLookupComboBox*>(controle) != nullptr)
      controle->Color = semNotas ? clWindow : clMenu;
    else if (dynamic_cast<TSpeedButton*>(controle) != nullptr || dynamic_cast<TTimeEdit*>(controle) != nullptr)
      controle->Enabled = semNotas;
  }
}

void TF_Faturamento_Detalhe_Romaneio::AjustaAlturaForm() {
  if (PageControl1->Visible) {
    Height = 770;
    return;
  }
  Height = 460 + (Panel2->Visible ? Panel2->Height : 0) + (Panel5->Visible ? Panel5->Height : 0);
}

// --- page changes ---

void TF_Faturamento_Detalhe_Romaneio::PageControl1Change(TObject* /*Sender*/) {
  if (PageControl1->ActivePage() != tbsTransporte) return;
  pgcTransporte->SetActivePageIndex(0);
  Q_TipoCarga.Close();
  Q_TipoCarga.Open();
}

void TF_Faturamento_Detalhe_Romaneio::pgc_dados_geraisChange(TObject* /*Sender*/) {
  if (!TBS_frete->TabVisible) return;
  data::Query& romaneio = Romaneio();
  if (EmEdicao(romaneio)) {
    romaneio.Post();
    romaneio.ApplyUpdates();
    romaneio.CommitUpdates();
    romaneio.Edit();
  }
  ReabreConsulta(Q_PesoBruto, {{"SEQUENCIAL_ROMANEIO", romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()}});
  AbreTabelaPreco();
}

// --- save and close ---

void TF_Faturamento_Detalhe_Romaneio::Grava() {
  if (saindoValorFrete_)
    GravaRegistro();
  else
    TF_DetailGrid2::Grava();
}

void TF_Faturamento_Detalhe_Romaneio::GravaRomaneioEmEdicao() {
  data::Query& romaneio = Romaneio();
  if (!EmEdicao(romaneio)) return;
  Grava();
  romaneio.Edit();
}

// A load list routed for trip monitoring by Trafegus needs its carrier and its driver.
void TF_Faturamento_Detalhe_Romaneio::VerificaMonitoramentoTrafegus() {
  data::Query& romaneio = Romaneio();
  const bool trafegus = Q_Parametros.FieldByName("LAYOUT_INTEGRACAO").AsString() == "T";
  const bool rota = !romaneio.FieldByName("POLYLINE_ROTEIRIZADOR").AsString().empty();
  if (trafegus && DBEdit2->Text().empty() && rota)
    Recusa("Atenção! É Necessário selecionar a Transportadora para a utilização do Monitoramento de Viagens Trafegus!",
           mtWarning);
  if (trafegus && DBEdit8->Text().empty() && rota)
    Recusa("Atenção! É Necessário selecionar o Motorista para a utilização do Monitoramento de Viagens Trafegus!",
           mtWarning);
}

void TF_Faturamento_Detalhe_Romaneio::B_GravaClick(TObject* Sender) {
  data::Query& romaneio = Romaneio();
  VerificaMonitoramentoTrafegus();
  if (Q_Parametros.FieldByName("VALIDAR_TIPO_FRETE_ROMANEIO").AsInteger() == 1 &&
      ModalidadeComFrete(vCodigoModalidadeFrete)) {
    for (const char* campo : {"CODIGO_MOTORISTA", "CODIGO_VEICULO", "SEQUENCIAL_TRANSPORTADORA"}) {
      if (Valor(romaneio, campo) != 0) continue;
      MessageBox(std::string("Atenção!") + "\r" + "O Frete deste Romaneio está configurado como \"Emitente \"" + "\r" +
                     "Neste caso, os campos, Motorista, Veículo e Transportadora são Obrigatórios. Verifique!",
                 "Atenção", MB_ICONWARNING | MB_OK);
      Abort();
    }
  }
  Faturamento().grava_romaneio = true;

  if (Q_Certificado.Active()) {
    if (!Q_Certificado.IsEmpty() && Q_Certificado.FieldByName("CERTIFICADO_SANITARIO_NACIONAL").IsNull()) {
      if (Q_Certificado.State() == data::dsInsert)
        Q_Certificado.Cancel();
      else
        Q_Certificado.Delete();
    }
    if (EmEdicao(Q_Certificado)) Q_Certificado.Post();
    Q_Certificado.ApplyUpdates();
    Q_Certificado.CommitUpdates();
  }

  if (PageControl1->ActivePage() == TabPedidoSemLeitor && EmEdicao(Q_Item_Pedido)) Q_Item_Pedido.Post();
  if (PageControl1->ActivePage() == TabPedidoSemLeitorMorvaldi && EmEdicao(Q_ItensSemLeitorMorvaldi))
    Q_ItensSemLeitorMorvaldi.Post();
  RegravaItensSemLeitorMorvaldi();

  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Faturamento_Detalhe_Romaneio::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == caNone) return;
  if (EmEdicao(Q_Item_Pedido)) Q_Item_Pedido.Post();
  if (EmEdicao(Q_PedidoFrete)) Q_PedidoFrete.Post();
  cPedidoFrete.reset();
  // The masks belong to the invoicing screen's fields, which outlive this form.
  if (F_Faturamento != nullptr) {
    Romaneio().FieldByName("PLACA_VEICULO").EditMask.clear();
    Romaneio().FieldByName("NUMERO_CONTAINER").EditMask.clear();
  }
}

// --- Enter ---

void TF_Faturamento_Detalhe_Romaneio::FormKeyPress(TObject* Sender, char& Key) {
  TF_DetailGrid2::FormKeyPress(Sender, Key);
  if (Key != 13) return;
  // Outside a data grid the base moved to the next control already.
  auto* grade = dynamic_cast<TDBGrid*>(ActiveControl());
  if (grade == nullptr) return;
  if (grade->SelectedIndex() < grade->ColumnCount() - 1) {
    grade->SetSelectedIndex(grade->SelectedIndex() + 1);
  } else if (grade == DBGrid2) {
    btn_AdicionaClick(DBGrid2);
    DBGrid2->SetSelectedIndex(0);
  }
}

}  // namespace korva::invoicing
