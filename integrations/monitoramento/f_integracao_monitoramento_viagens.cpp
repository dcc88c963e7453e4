// The trip-monitoring screen: construction, opening and the button handlers.
#include "integrations/monitoramento/f_integracao_monitoramento_viagens.h"

#include <cstdlib>

#include "integrations/monitoramento/monitoramento_queries.h"
#include "integrations/monitoramento/monitoramento_queries_trafegus.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::integrations {

namespace {

using namespace monitoramento;

// Gives a query its name and SQL text and leaves it closed; whichever method opens it binds the
// parameters first.
void Consulta(data::Query& query, const char* nome, const char* sql) {
  query.Name = nome;
  query.SQL.SetText(sql);
}

// The button comes back without a handler, and ConstroiTela attaches OnClick right after the call.
// With `visivel` false the button still exists, so code holding the pointer can show it later.
TButton* Botao(TF_IntegracaoMonitoramentoViagens& form, TWinControl* parent, const std::string& name,
               const std::string& caption, bool visivel) {
  TButton* button = form.Add<TButton>(name, parent);
  button->Caption = caption;
  button->Visible = visivel;
  return button;
}

// Binds a header label to one field of the load row through DS_Romaneio. The parent is
// pnlCabecalho, so that panel has to be created before the first call.
TDBText* Texto(TF_IntegracaoMonitoramentoViagens& form, const std::string& name, const std::string& field) {
  TDBText* text = form.Add<TDBText>(name, form.pnlCabecalho);
  text->SetDataSource(&form.DS_Romaneio);
  text->SetDataField(field);
  return text;
}

}  // namespace

// getenv answers null for an unset variable, and building a std::string from null is undefined,
// hence the test; without the setting the code is empty.
std::string CodigoAplicacaoTrafegus() {
  const char* valor = std::getenv("KORVA_TRAFEGUS_APP_CODE");
  return valor ? std::string(valor) : std::string();
}

// One instance lives for the whole process, built on the first call. It is handed out by
// reference, so a vehicle code stored by one caller is what the next caller reads.
DadosRoteirizacao& RoteirizacaoAtual() {
  static DadosRoteirizacao dados;
  return dados;
}

KORVA_REGISTER_FORM(TF_IntegracaoMonitoramentoViagens);

TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Integração Monitoramento de Viagens";
  Width = 809;
  Height = 468;
  Position = poDesktopCenter;
  Color = clWhite;
  // Queries are prepared before the controls, so DS_Romaneio already points at Q_Romaneio when the
  // labels bind to it. Reading data is left to FormShow, after the caller has filled the company
  // and load fields.
  ConstroiConsultas();
  ConstroiTela();
  http_.SetFollowRedirects(true);
  // 30,000 ms is 30 seconds. A provider that takes longer makes the exchange raise, which sends
  // the operation into its failure path.
  http_.SetTimeout(std::chrono::milliseconds(30'000));
}

void TF_IntegracaoMonitoramentoViagens::ConstroiConsultas() {
  Consulta(Q_Parametros, "Q_Parametros", kSqlParametros);
  Consulta(Q_ParametrosIntegracao, "Q_ParametrosIntegracao", kSqlParametrosIntegracao);
  Consulta(Q_ValidaToken, "Q_ValidaToken", kSqlValidaToken);
  Consulta(Q_Romaneio, "Q_Romaneio", kSqlRomaneio);
  DS_Romaneio.Name = "DS_Romaneio";
  DS_Romaneio.SetDataSet(&Q_Romaneio);
  Consulta(Q_ValidaStatusRomaneio, "Q_ValidaStatusRomaneio", kSqlValidaStatusRomaneio);
  Consulta(Q_ValidaRotaIdRomaneio, "Q_ValidaRotaIdRomaneio", kSqlValidaRotaIdRomaneio);
  Consulta(Q_ValidaRotaMonitoramentoPOI, "Q_ValidaRotaMonitoramentoPOI", kSqlValidaRotaMonitoramentoPOI);
  Consulta(Q_BuscaAjudanteRomaneio, "Q_BuscaAjudanteRomaneio", kSqlBuscaAjudanteRomaneio);
  Consulta(Q_InserirViagemTrafegus, "Q_InserirViagemTrafegus", kSqlInserirViagemTrafegus);
  Consulta(Q_OrigemEmpresaTrafegus, "Q_OrigemEmpresaTrafegus", kSqlOrigemEmpresaTrafegus);
  Consulta(Q_LocalEntregaTrafegus, "Q_LocalEntregaTrafegus", kSqlLocalEntregaTrafegus);
  Consulta(Q_ClienteUltimaEntregaTrafegus, "Q_ClienteUltimaEntregaTrafegus", kSqlClienteUltimaEntregaTrafegus);
  Consulta(Q_ConhecimentosTrafegus, "Q_ConhecimentosTrafegus", kSqlConhecimentosTrafegus);
  Consulta(Q_ConhecimentoUltimaEntregaTrafegus, "Q_ConhecimentoUltimaEntregaTrafegus",
           kSqlConhecimentoUltimaEntregaTrafegus);
  Consulta(Q_NFeConhecimentosTrafegus, "Q_NFeConhecimentosTrafegus", kSqlNFeConhecimentosTrafegus);
  Consulta(Q_VeiculoTrafegus, "Q_VeiculoTrafegus", kSqlVeiculoTrafegus);
  Consulta(Q_MotoristaTrafegus, "Q_MotoristaTrafegus", kSqlMotoristaTrafegus);
  Consulta(Q_Pedido, "Q_Pedido", kSqlPedido);
  Consulta(Q_ValidaClienteRavex, "Q_ValidaClienteRavex", kSqlValidaClienteRavex);
  Consulta(Q_ItemPedido, "Q_ItemPedido", kSqlItemPedido);
  Consulta(Q_Peso, "Q_Peso", kSqlPeso);
  Consulta(Q_PedidoIntegracao, "Q_PedidoIntegracao", kSqlPedidoIntegracao);
  Consulta(Q_ViagemFaturada, "Q_ViagemFaturada", kSqlViagemFaturada);
  Consulta(Q_Entregas, "Q_Entregas", kSqlEntregas);
  Consulta(Q_NotasFiscais, "Q_NotasFiscais", kSqlNotasFiscais);
  Consulta(Q_ItensNotasFiscais, "Q_ItensNotasFiscais", kSqlItensNotasFiscais);
  Consulta(Q_TipoVeiculo, "Q_TipoVeiculo", kSqlTipoVeiculo);
  Consulta(Q_Veiculo, "Q_Veiculo", kSqlVeiculo);
}

void TF_IntegracaoMonitoramentoViagens::ConstroiTela() {
  pnlCabecalho = Add<TPanel>("pnlCabecalho");
  Add<TLabel>("lblTituloRomaneio", pnlCabecalho)->Caption = "Romaneio:";
  lblRomaneio = Texto(*this, "lblRomaneio", "sequencial_romaneio");
  Add<TLabel>("lblTituloTransportador", pnlCabecalho)->Caption = "Transportador:";
  // This field is a starting choice; CarregaDadosRomaneio sets it again at each load according to
  // the provider.
  lblCodigoTransportador = Texto(*this, "lblCodigoTransportador", "id_entidade_motorista");
  lblTransportador = Texto(*this, "lblTransportador", "nome");
  Add<TLabel>("lblTituloPlaca", pnlCabecalho)->Caption = "Placa:";
  lblPlaca = Texto(*this, "lblPlaca", "placa_veiculo");

  gbProgresso = Add<TGroupBox>("gbProgresso");
  gbProgresso->Caption = " Progresso ";
  memoRetorno = Add<TRichEdit>("memoRetorno", gbProgresso);
  memoRetorno->ReadOnly = true;

  gbOperacoes = Add<TGroupBox>("gbOperacoes");
  gbOperacoes->Caption = "Operações";
  btn_Envia = Botao(*this, gbOperacoes, "btn_Envia", "Envia", true);
  btn_Envia->OnClick = [this](TObject* sender) { btn_EnviaClick(sender); };
  btnCorrige = Botao(*this, gbOperacoes, "btnCorrige", "Resolve", true);
  btnCorrige->OnClick = [this](TObject* sender) { btnCorrigeClick(sender); };
  btnCancela = Botao(*this, gbOperacoes, "btnCancela", "Cancela", true);
  btnCancela->OnClick = [this](TObject* sender) { btnCancelaClick(sender); };
  // This button and the three after it start hidden, but their handlers are attached all the same.
  btnEnviaCarga = Botao(*this, gbOperacoes, "btnEnviaCarga", "Envia Carga", false);
  btnEnviaCarga->OnClick = [this](TObject* sender) { btnEnviaCargaClick(sender); };
  btnEnviaPedidos = Botao(*this, gbOperacoes, "btnEnviaPedidos", "Envia Pedidos", false);
  btnEnviaPedidos->OnClick = [this](TObject* sender) { btnEnviaPedidosClick(sender); };
  btnProcessaRetorno = Botao(*this, gbOperacoes, "btnProcessaRetorno", "Processa Retorno", false);
  btnProcessaRetorno->OnClick = [this](TObject* sender) { btnProcessaRetornoClick(sender); };
  btnCancelaRota = Botao(*this, gbOperacoes, "btnCancelaRota", "Cancelar Rotas", false);
  btnCancelaRota->OnClick = [this](TObject* sender) { btnCancelaRotaClick(sender); };
}

// Until Q_Parametros is open the answer is empty, which matches none of "P", "T" and "X", so tests
// on the layout fail instead of reading a closed query.
std::string TF_IntegracaoMonitoramentoViagens::Layout() {
  return Q_Parametros.Active() ? Q_Parametros.FieldByName("layout_integracao").AsString() : std::string();
}

std::string TF_IntegracaoMonitoramentoViagens::NumeroRomaneio() const { return SemDecimais(vSequencialRomaneio); }

// vCodigoEmpresa, vSequencialRomaneio and vForm must be set before this runs, whether or not the
// form is displayed, because the parameters and the load are chosen by them.
void TF_IntegracaoMonitoramentoViagens::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  Q_Parametros.Close();
  Q_Parametros.ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
  Q_Parametros.Open();
  const std::string layout = Layout();
  // The layout picks which of the three API ids applies. With any other layout vIdApi keeps its
  // earlier value, 0 on a new form.
  if (layout == "P") vIdApi = Q_Parametros.FieldByName("id_api_carga_pathfind").AsInteger();
  if (layout == "T") vIdApi = Q_Parametros.FieldByName("id_api_carga_trafegus").AsInteger();
  if (layout == "X") vIdApi = Q_Parametros.FieldByName("id_api_ravex").AsInteger();
  // One combination skips the load: "X" with vForm other than "Faturamento". "X" from
  // "Faturamento" loads it, and "P" and "T" load it whatever vForm holds.
  if (!(layout == "X" && vForm != "Faturamento")) CarregaDadosRomaneio(vCodigoEmpresa, vSequencialRomaneio);
}

// The load comes from the fields vCodigoEmpresa and vSequencialRomaneio. The two arguments are
// unnamed and have no effect, so another load is selected by setting the fields.
void TF_IntegracaoMonitoramentoViagens::CarregaDadosRomaneio(double /*CodigoEmpresa*/, double /*SequencialRomaneio*/) {
  Q_Romaneio.Close();
  Q_Romaneio.ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
  Q_Romaneio.ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
  Q_Romaneio.Open();
  const std::string layout = Layout();
  // Pathfind names the driver by his employee code.
  lblCodigoTransportador->SetDataField(layout == "P" ? "codigo_motorista" : "id_entidade_motorista");
  if (layout == "T") {
    // The list holds addresses, so the loop closes, binds and opens the form's own queries.
    for (data::Query* query : {&Q_BuscaAjudanteRomaneio, &Q_InserirViagemTrafegus}) {
      query->Close();
      query->ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
      query->ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
      query->Open();
    }
  }
}

// Does nothing for a provider other than Ravex, and nothing for a process name other than the two
// tested below. The comparison is exact, including case.
void TF_IntegracaoMonitoramentoViagens::openQuerys(const std::string& vProcesso) {
  if (Layout() != "X") return;
  if (vProcesso == "EnviaPedidoRavex") {
    Q_Pedido.Close();
    Q_Pedido.ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
    Q_Pedido.ParamByName("sequencial_pedido").SetAsFloat(vSequencialPedido);
    Q_Pedido.Open();
    Q_ValidaClienteRavex.Close();
    // The customer code is taken from the order row, so Q_Pedido has to be open before this query
    // runs.
    Q_ValidaClienteRavex.ParamByName("codigo_cliente").SetValue(Q_Pedido.FieldByName("CODIGO_CLIENTE").AsVariant());
    Q_ValidaClienteRavex.Open();
    // The Ravex registrations use these two fields as keys of their updates: the customer for the
    // reference point, the customer type for the reference group.
    vCodigoCliente = Q_ValidaClienteRavex.FieldByName("codigo_cliente").AsFloat();
    vSequencialTipoCliente = Q_ValidaClienteRavex.FieldByName("sequencial_tipo_cliente").AsFloat();
  } else if (vProcesso == "MonitoramentoRavex") {
    for (data::Query* query : {&Q_ViagemFaturada, &Q_Entregas, &Q_NotasFiscais}) {
      query->Close();
      query->ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
      query->ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
      query->Open();
    }
  }
}

// --- buttons ---

void TF_IntegracaoMonitoramentoViagens::ExecutaBotao(
    const std::string& acao, void (TF_IntegracaoMonitoramentoViagens::*operacao)(double, const std::string&)) {
  // The texts of the previous action are cleared here, so a failure before any request does not
  // log them as its own.
  actionButton = acao;
  vRecurso.clear();
  vJsonEnvio.clear();
  vJsonRetorno.clear();
  vIdentificador.clear();
  try {
    (this->*operacao)(vIdApi, Layout());
  } catch (const Exception& erro) {
    // A silent stop is recognised by its message, compared in lower case. The step that stopped
    // has normally written its own red line already, so the two send actions may blank the text
    // below.
    const bool silenciosa = LowerCase(erro.what()) == "operation aborted";
    // The name of the resource row open when the action stopped.
    const std::string recursoAberto =
        Q_ParametrosIntegracao.Active() && !Q_ParametrosIntegracao.IsEmpty()
            ? Q_ParametrosIntegracao.FieldByName("nome_recurso").AsString()
            : std::string();
    std::string recurso = recursoAberto;
    TColor cor = clBlack;
    vJsonRetorno = erro.what();
    // Only the two send actions turn the line red and translate the status. For "Resolve",
    // "Cancela" and the others the exception text is shown in black as it came.
    if (acao == "Envia" || acao == "Envia Carga") {
      cor = clRed;
      // "Envia" logs under the name the failing operation left in vRecurso; "Envia Carga" keeps
      // the name of the open resource row.
      if (acao == "Envia") recurso = vRecurso;
      // The status is tested before the silent stop, so a silent stop with status 401 still shows
      // the credentials message. A 404 is translated for "Envia" alone: under "Envia Carga" it
      // falls through, and the text is blanked if the stop was silent or kept otherwise.
      if ((vStatusCode == 404 && acao == "Envia") || vStatusCode == 400)
        vJsonRetorno = "Falha de Comunicação, verifique a URL no Cadastro de API";
      else if (vStatusCode == 403)
        vJsonRetorno = "Falha de Comunicação, verifique as regras de Acesso a Internet";
      else if (vStatusCode == 401)
        vJsonRetorno = "Acesso não Autorizado, verifique as Credenciais no Cadastro de API";
      else if (silenciosa)
        vJsonRetorno.clear();
    }
    exibirLog(vJsonRetorno, cor);
    GravaLogIntegracao(recurso, 0, vIdentificador, vJsonRetorno, vJsonEnvio, NumeroRomaneio(), vStatusCode, vIdApi);
  }
}

void TF_IntegracaoMonitoramentoViagens::btn_EnviaClick(TObject* /*Sender*/) {
  ExecutaBotao("Envia", &TF_IntegracaoMonitoramentoViagens::OperacaoEnvia);
}

void TF_IntegracaoMonitoramentoViagens::btnCorrigeClick(TObject* /*Sender*/) {
  ExecutaBotao("Resolve", &TF_IntegracaoMonitoramentoViagens::OperacaoResolve);
}

// The question comes before ExecutaBotao, so a refusal leaves the texts of the previous action
// untouched and writes no log row.
void TF_IntegracaoMonitoramentoViagens::btnCancelaClick(TObject* /*Sender*/) {
  if (MessageDlg("Atenção! Confirma o cancelamento?!", mtConfirmation, mbYesNo) != mrYes) return;
  ExecutaBotao("Cancela", &TF_IntegracaoMonitoramentoViagens::OperacaoCancela);
}

void TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick(TObject* /*Sender*/) {
  ExecutaBotao("Envia Carga", &TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga);
}

// ExecutaBotao compares this action name, not the caption: the button reads "Envia Pedidos", while
// actionButton receives "Envia Pedido".
void TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick(TObject* /*Sender*/) {
  ExecutaBotao("Envia Pedido", &TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido);
}

void TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick(TObject* /*Sender*/) {
  ExecutaBotao("Processa Retorno", &TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno);
}

void TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick(TObject* /*Sender*/) {
  ExecutaBotao("Cancela Rota", &TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas);
}

}  // namespace korva::integrations
