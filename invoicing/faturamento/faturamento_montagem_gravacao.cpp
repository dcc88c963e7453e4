// "&Grava" on the invoicing screen's load-list tab: the load list in memory is written and released
// for invoicing in one transaction. A new load list gets its korva_ven.romaneio row; every order
// whose customer passes the overdue check is linked with who let it in and when; the freight
// modalities and the customers' SEFAZ situation are checked; the loading order is inverted when
// the company delivers the last loaded first; and the header is written with EXPEDIDO 1. Any
// refusal or failure rolls the whole save back and leaves the load list in memory as it was.
#include "frame/dialogs/login_confirmacao.h"
#include "frame/korva_lookups.h"
#include "invoicing/faturamento/f_consulta_cliente_sefaz.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/faturamento_montagem_queries.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "sales/load_lists/cliente_inadimplente_romaneio.h"

namespace korva::invoicing {

namespace {

constexpr const char* kNovo = "Novo";

void Copia(data::Query& query, const data::DataSet& cabecalho, std::initializer_list<const char*> campos) {
  for (const char* campo : campos) query.ParamByName(campo).SetValue(cabecalho.FieldByName(campo).AsVariant());
}

// Null for an empty text (a seal or its time left blank).
Variant TextoOuNulo(const data::DataSet& cabecalho, const char* campo) {
  const std::string texto = cabecalho.FieldByName(campo).AsString();
  return texto.empty() ? Variant() : Variant(texto);
}

}  // namespace

void TF_Faturamento::AbreVerificaPermissao() {
  Q_VerificaPermissao.Close();
  Q_VerificaPermissao.ParamByName("USUARIO").SetAsString(UsuarioAtual());
  Q_VerificaPermissao.Open();
}

bool TF_Faturamento::validaClienteInadimplenteRomaneio(double codigoEmpresa, double codigoCliente) {
  return sales::ClienteInadimplenteLiberado(*this, codigoEmpresa, codigoCliente, usuarioInclusaoRomaneio,
                                            dataInclusaoRomaneio);
}

bool TF_Faturamento::ValidaTipoFretePedidoRomaneio(double romaneio) {
  if (Q_Parametros.FieldByName("VALIDAR_TIPO_FRETE_ROMANEIO").AsInteger() == 0) return true;
  data::Query grupos;
  grupos.SQL.SetText(kSqlModalidadesRomaneio);
  grupos.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
  grupos.Open();
  if (grupos.IsEmpty() || grupos.FieldByName("GRUPOS").AsInteger() == 1) return true;
  MessageBox("Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes. "
             "Verifique!",
             "Atenção", MB_ICONWARNING | MB_OK);
  return false;
}

void TF_Faturamento::btnGravaRomaneioClick(TObject* /*Sender*/) {
  // 1, 2.
  if (!Q_Pedido_RomaneioTMP.Active() || Q_Pedido_RomaneioTMP.IsEmpty()) {
    MessageDlg("Não há pedidos selecionados.", mtWarning, {mbOK});
    Abort();
  }
  if (MessageDlg("Deseja liberar o Romaneio para o Faturamento?", mtConfirmation, mbYesNo) != mrYes) return;
  if (CabecalhoEmEdicao()) Q_RomaneioTMP.Post();

  // 3: steps 4 to 10 in one transaction.
  Q_RomaneioTMP.DisableControls();
  Q_Pedido_RomaneioTMP.DisableControls();
  data::Database& database = Q_Parametros.GetDatabase();
  const bool propria = !database.InTransaction();
  try {
    if (propria) database.StartTransaction();
    GravaRomaneio();
    // 11.
    if (propria) database.Commit();
  } catch (...) {
    // 12.
    Q_RomaneioTMP.EnableControls();
    Q_Pedido_RomaneioTMP.EnableControls();
    HabilitaEdicaoRomaneio(true);
    if (propria && database.InTransaction()) database.Rollback();
    throw;
  }
  Q_RomaneioTMP.EnableControls();
  Q_Pedido_RomaneioTMP.EnableControls();
  pgcRomaneio->SetActivePage(tbsDadosRomaneio);
  LimpaRomaneioEmMemoria();
  AtualizaPedidosExpedidos();
  ReabreRomaneiosNaoFaturados();
}

void TF_Faturamento::GravaRomaneio() {
  // 4, 5.
  sequencial_romaneio = FormatFloat("0", Q_RomaneioTMP.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat());
  const double romaneio = Q_RomaneioTMP.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat();
  if (edtRomaneio->Text() == kNovo) {
    InsereRomaneio();
    lblNumeroRomaneio->Caption = "&Romaneio  - " + sequencial_romaneio;
  }
  // 6, 7.
  VinculaPedidosRomaneio();
  if (!ValidaTipoFretePedidoRomaneio(romaneio)) Abort();
  // 8 to 10.
  ConsultaSefazExpedicao();
  InverteOrdemEntrega();
  AtualizaRomaneioGravado();
}

void TF_Faturamento::InsereRomaneio() {
  AbreVerificaPermissao();
  const bool alteraPedidos =
      !Q_VerificaPermissao.IsEmpty() && Q_VerificaPermissao.FieldByName("ALTERAR_PEDIDOS").AsInteger() == 1;
  const data::DataSet& cabecalho = Q_RomaneioTMP;
  data::Query insere;
  insere.SQL.SetText(alteraPedidos ? kSqlInsereRomaneioCompleto : kSqlInsereRomaneio);
  Copia(insere, cabecalho, {"SEQUENCIAL_ROMANEIO", "CODIGO_EMPRESA", "DATA_SAIDA", "SEQUENCIAL_REGIAO_VENDA",
                            "CODIGO_OBJETO_CUSTO"});
  insere.ParamByName("USUARIO_VISTO").SetAsString(UsuarioAtual());
  if (!alteraPedidos) {
    // The modality the header took from the first order (or the company's default freight).
    insere.ParamByName("CODIGO_MODALIDADE_FRETE").SetValue(TextoOuNulo(cabecalho, "FRETE"));
  } else {
    Copia(insere, cabecalho, {"DATA", "CODIGO_MODALIDADE_FRETE", "FRETE", "OBSERVACOES", "UF_PLACA", "PLACA_VEICULO",
                              "SEQUENCIAL_TRANSPORTADORA", "CODIGO_VEICULO", "CODIGO_MOTORISTA", "CODIGO_ENTREGADOR",
                              "CODIGO_ENTREGADOR2"});
    insere.ParamByName("NUMERO_LACRE").SetValue(TextoOuNulo(cabecalho, "NUMERO_LACRE"));
    insere.ParamByName("HORARIO_LACRE").SetValue(TextoOuNulo(cabecalho, "HORARIO_LACRE"));
  }
  insere.ExecSQL();
}

void TF_Faturamento::VinculaPedidosRomaneio() {
  std::vector<std::vector<Variant>> pedidos;
  for (Q_Pedido_RomaneioTMP.First(); !Q_Pedido_RomaneioTMP.Eof(); Q_Pedido_RomaneioTMP.Next())
    pedidos.push_back({Q_Pedido_RomaneioTMP.FieldByName("SEQUENCIAL_PEDIDO").AsVariant(),
                       Q_Pedido_RomaneioTMP.FieldByName("CODIGO_EMPRESA").AsVariant(),
                       Q_Pedido_RomaneioTMP.FieldByName("CODIGO_CLIENTE").AsVariant(),
                       Q_Pedido_RomaneioTMP.FieldByName("ORDEM_CARREGAMENTO").AsVariant()});
  for (const std::vector<Variant>& pedido : pedidos) {
    // An order whose customer is refused stays as it is in the database.
    if (!validaClienteInadimplenteRomaneio(NumeroOuZero(pedido[1]), NumeroOuZero(pedido[2]))) continue;
    data::Query vincula;
    vincula.SQL.SetText(kSqlVinculaPedido);
    vincula.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(StrToFloat(sequencial_romaneio));
    vincula.ParamByName("USUARIO_INCLUSAO_ROMANEIO").SetAsString(usuarioInclusaoRomaneio);
    vincula.ParamByName("DATA_INCLUSAO_ROMANEIO").SetAsDateTime(dataInclusaoRomaneio);
    vincula.ParamByName("ORDEM_CARREGAMENTO").SetValue(pedido[3]);
    vincula.ParamByName("SEQUENCIAL_PEDIDO").SetValue(pedido[0]);
    vincula.ExecSQL();
  }
}

void TF_Faturamento::ConsultaSefazExpedicao() {
  const double romaneio = StrToFloat(sequencial_romaneio);
  Owned<TF_ExpedicaoNovoConsultaClienteSefaz> consulta(
      CreateOwned<TF_ExpedicaoNovoConsultaClienteSefaz>(ApplicationOwner()));
  consulta->gerenciaConsultaClienteSefaz(romaneio);
  if (consulta->bloqueado) {
    MessageDlg("OPERAÇÃO NÃO PERMITIDA! O Romaneio (" + sequencial_romaneio + ") possui Cliente(s) Bloqueado(s). \r" +
                   consulta->sMsg,
               mtError, {mbOK});
    Abort();
  }
  if (consulta->qtdeNaoConsultado > 0) {
    if (MessageDlg("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para Expedição?",
                   mtConfirmation, mbYesNo) != mrYes)
      Abort();
    if (!consulta->validarPedidosSemConsulta()) Abort();
  }
}

void TF_Faturamento::InverteOrdemEntrega() {
  data::Query ordem;
  ordem.SQL.SetText(kSqlUtilizaOrdemEntrega);
  ordem.ParamByName("CODIGO_EMPRESA").SetAsFloat(EmpresaEscolhida());
  ordem.Open();
  if (ordem.IsEmpty()) {
    MessageDlg("É necessário configurar o tipo da ordem do romaneio \rno programa de parâmetros de vendas. ", mtWarning,
               {mbOK});
    Abort();
  }
  if (ordem.FieldByName("UTILIZA_ORDEM_ENTREGA").AsInteger() != 1) return;
  data::Query inverte;
  inverte.SQL.SetText(kSqlInverteOrdem);
  inverte.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(StrToFloat(sequencial_romaneio));
  inverte.ExecSQL();
}

void TF_Faturamento::AtualizaRomaneioGravado() {
  const data::DataSet& cabecalho = Q_RomaneioTMP;
  data::Query atualiza;
  atualiza.SQL.SetText(kSqlAtualizaRomaneio);
  Copia(atualiza, cabecalho, {"DATA", "DATA_SAIDA", "CODIGO_MODALIDADE_FRETE", "OBSERVACOES", "SEQUENCIAL_TRANSPORTADORA",
                              "CODIGO_VEICULO", "CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "CODIGO_ENTREGADOR2",
                              "PLACA_VEICULO", "UF_PLACA"});
  atualiza.ParamByName("NUMERO_LACRE").SetValue(TextoOuNulo(cabecalho, "NUMERO_LACRE"));
  atualiza.ParamByName("HORARIO_LACRE").SetValue(TextoOuNulo(cabecalho, "HORARIO_LACRE"));
  atualiza.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(StrToFloat(sequencial_romaneio));
  atualiza.ExecSQL();
}

}  // namespace korva::invoicing
