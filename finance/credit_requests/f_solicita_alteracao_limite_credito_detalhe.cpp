#include "finance/credit_requests/f_solicita_alteracao_limite_credito_detalhe.h"

#include "finance/credit_requests/f_solicita_alteracao_limite_credito.h"
#include "frame/korva_lookups.h"
#include "platform/base/format.h"
#include "platform/ui/form_classes.h"

namespace korva {

KORVA_REGISTER_FORM_ON(TF_Solicita_Alteracao_Limite_Credito_Detalhe, TF_Solicita_Alteracao_Limite_Credito);

namespace {

// The client's credit position, and the order limit of its head office (the client whose CNPJ
// is the client's CGC_MATRIZ) for the network. This screen gives no order category, so the
// category tolerance is 0.
constexpr const char* kSqlSituacaoCliente =
    "SELECT /*PRG#9086*/ NVL(korva_fin.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0) LIMITE_CREDITO,\n"
    "       NVL(korva_fin.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0) *\n"
    "       NVL((SELECT CP.TOLERANCIA FROM korva_ven.categoria_pedido CP\n"
    "             WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO), 0) / 100 TOLERANCIA,\n"
    "       NVL(C.LIMITE_PEDIDO, 0) LIMITE_PEDIDO,\n"
    "       NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM korva_fin.cliente M WHERE M.CGC = C.CGC_MATRIZ), 0) LIMITE_PEDIDO_REDE,\n"
    "       NVL(korva_fin.PKG_CLIENTE.VALOR_DEBITO(C.CODIGO_CLIENTE), 0) DEBITO,\n"
    "       NVL(korva_fin.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0), 0) PEDIDOS_PENDENTES,\n"
    "       S.DESCRICAO DESCRICAO_SITUACAO, C.CGC_MATRIZ\n"
    "  FROM korva_fin.cliente C, korva_fin.situacao_cliente S\n"
    " WHERE S.SEQUENCIAL_SITUACAO_CLIENTE(+) = C.SEQUENCIAL_SITUACAO_CLIENTE\n"
    "   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE";

constexpr const char* kSqlCliente =
    "SELECT /*PRG#9086*/ CODIGO_CLIENTE, CGC, RAZAO_SOCIAL, NOME_FANTAZIA, TIPO_PESSOA\n"
    "  FROM korva_fin.cliente WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE";

constexpr const char* kFormatoValor = "#,###,###,##0.00";

}  // namespace

TF_Solicita_Alteracao_Limite_Credito_Detalhe::TF_Solicita_Alteracao_Limite_Credito_Detalhe(
    TComponent* owner, TF_Solicita_Alteracao_Limite_Credito& lista)
    : TF_DetailGrid5(owner), Lista(lista) {
  SetName("F_Solicita_Alteracao_Limite_Credito_Detalhe");
  Caption = "Detalhes Solicitação de Limite de Crédito";
  Q_Situacao_Cliente.Name = "Q_Situacao_Cliente";
  Q_Situacao_Cliente.SQL.SetText(kSqlSituacaoCliente);
  Q_Cliente.Name = "Q_Cliente";
  Q_Cliente.SQL.SetText(kSqlCliente);
  data::DataSource* fonte = &Lista.DS_MainTable;
  const auto edicao = [&](const char* nome, const char* campo) {
    auto* e = Add<TDBEdit>(nome);
    e->SetDataSource(fonte);
    e->SetDataField(campo);
    return e;
  };
  const auto texto = [&](const char* nome, TWinControl* pai, const char* campo) {
    auto* t = Add<TDBText>(nome, pai);
    t->SetDataSource(fonte);
    t->SetDataField(campo);
    return t;
  };
  const auto rotulo = [&](const char* nome, TWinControl* pai, const char* legenda) {
    auto* l = pai == nullptr ? Add<TLabel>(nome) : Add<TLabel>(nome, pai);
    l->Caption = legenda;
    return l;
  };

  rotulo("lblCliente", nullptr, "Cliente");
  DBE_Codigo = edicao("DBE_Codigo", "CODIGO_CLIENTE");
  DBE_Codigo->OnExit = [this](TObject* s) { DBE_CodigoExit(s); };
  B_ProcuraCliente = Add<TSpeedButton>("B_ProcuraCliente");
  B_ProcuraCliente->Hint = "Pesquisa Clientes";
  B_ProcuraCliente->OnClick = [this](TObject* s) { B_ProcuraClienteClick(s); };
  DBE_Codigo->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && B_ProcuraCliente->Enabled) B_ProcuraCliente->Click();
  };
  lblCGC = rotulo("lblCGC", nullptr, "CNPJ ");
  lblCGC->OtherCaptions = {"CNPJ ", "CPF "};
  DBE_CGC = edicao("DBE_CGC", "CGC");
  DBE_CGC->ReadOnly = true;
  lblRazaoSocial = rotulo("lblRazaoSocial", nullptr, "Razão Social ");
  lblRazaoSocial->OtherCaptions = {"Razão Social ", "Nome "};
  DBE_RazaoSocial = edicao("DBE_RazaoSocial", "RAZAO_SOCIAL");
  DBE_RazaoSocial->ReadOnly = true;
  rotulo("lblNomeFantasia", nullptr, "Nome Fantasia ");
  DBE_NomeFantasia = edicao("DBE_NomeFantasia", "NOME_FANTAZIA");
  DBE_NomeFantasia->ReadOnly = true;
  rotulo("lblLimiteSolicitado", nullptr, "Limite Solicitado");
  DBE_LimiteSolicitado = edicao("DBE_LimiteSolicitado", "VALOR_SOLICITADO");
  rotulo("lblMotivo", nullptr, "Motivo");
  DBM_Motivo = Add<TDBMemo>("DBM_Motivo");
  DBM_Motivo->SetDataSource(fonte);
  DBM_Motivo->SetDataField("MOTIVO");
  DBM_Motivo->MaxLength = 128;

  gbEstaSolicitacao = Add<TGroupBox>("gbEstaSolicitacao");
  gbEstaSolicitacao->Caption = "Esta Solicitação";
  rotulo("lblSituacao", gbEstaSolicitacao, "Situação");
  DBT_Situacao = texto("DBT_Situacao", gbEstaSolicitacao, "INFO_SITUACAO");
  rotulo("lblSolicitadoPor", gbEstaSolicitacao, "Solicitado Por");
  DBT_Usuario = texto("DBT_Usuario", gbEstaSolicitacao, "USUARIO");
  rotulo("lblDataSituacao", gbEstaSolicitacao, "Data");
  DBT_DataSituacao = texto("DBT_DataSituacao", gbEstaSolicitacao, "DATA_SITUACAO");
  rotulo("lblAprovadoPor", gbEstaSolicitacao, "Aprovado Por");
  DBT_UsuarioAprovacao = texto("DBT_UsuarioAprovacao", gbEstaSolicitacao, "USUARIO_APROVACAO");
  rotulo("lblOrigem", gbEstaSolicitacao, "Origem");
  DBT_Origem = texto("DBT_Origem", gbEstaSolicitacao, "ORIGEM_SOLICITACAO");

  gbSituacaoCliente = Add<TGroupBox>("gbSituacaoCliente");
  gbSituacaoCliente->Caption = "Situação do Cliente";
  TLabel* lblColunaCliente = rotulo("lblColunaCliente", gbSituacaoCliente, "Cliente");
  lblColunaRede = rotulo("lblColunaRede", gbSituacaoCliente, "Rede");
  const auto linha = [&](const std::string& nome, const char* legenda) {
    return Linha{rotulo(("lbl" + nome).c_str(), gbSituacaoCliente, legenda),
                 rotulo(("lbl" + nome + "Cliente").c_str(), gbSituacaoCliente, ""),
                 rotulo(("lbl" + nome + "Rede").c_str(), gbSituacaoCliente, "")};
  };
  LimiteCredito = linha("LimiteCredito", "Limite Crédito");
  ToleranciaCategoria = linha("ToleranciaCategoria", "Tolerância Categ.");
  LimitePedido = linha("LimitePedido", "Limite p/ Pedido");
  Debito = linha("Debito", "Débito");
  PedidosPendentes = linha("PedidosPendentes", "Pedidos Pendentes");
  Saldo = linha("Saldo", "Saldo");
  TLabel* lblSituacaoCliente = rotulo("lblSituacaoCliente", gbSituacaoCliente, "Situação");
  lblDescricaoSituacao = rotulo("lblDescricaoSituacao", gbSituacaoCliente, "");
  // The client's position is a table: a row per figure, the client's column and the network's
  // under their titles, and the client's situation last.
  constexpr int kLinha = 22, kTitulo = 130, kValor = 110, kMargem = 8;
  const auto posiciona = [](TControl* controle, int left, int top, int width) {
    controle->Left = left;
    controle->Top = top;
    controle->Width = width;
    controle->Height = kLinha - 4;
  };
  const int colunaCliente = kMargem + kTitulo + kMargem, colunaRede = colunaCliente + kValor + kMargem;
  posiciona(lblColunaCliente, colunaCliente, kMargem, kValor);
  posiciona(lblColunaRede, colunaRede, kMargem, kValor);
  int topo = kMargem + kLinha;
  for (const Linha* l : {&LimiteCredito, &ToleranciaCategoria, &LimitePedido, &Debito, &PedidosPendentes, &Saldo}) {
    posiciona(l->Titulo, kMargem, topo, kTitulo);
    posiciona(l->Cliente, colunaCliente, topo, kValor);
    posiciona(l->Rede, colunaRede, topo, kValor);
    topo += kLinha;
  }
  posiciona(lblSituacaoCliente, kMargem, topo, kTitulo);
  posiciona(lblDescricaoSituacao, colunaCliente, topo, 2 * kTitulo);
  gbSituacaoCliente->Height = topo + kLinha + kMargem;
  FirstTabField = DBE_Codigo;
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DadosCliente(const std::string& AOrigem, double ACodigoCliente) {
  MainTable = &Lista.MainTable;
  Lista.AbreLista();
  pedido_ = Pedido{AOrigem, ACodigoCliente};
  dadosPendentes_ = true;
  try {
    NovoRegistro(Lista.MainTable);
  } catch (...) {
    dadosPendentes_ = false;
    throw;
  }
  dadosPendentes_ = false;
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::TravaCliente(bool travado) {
  DBE_Codigo->Enabled = !travado;
  B_ProcuraCliente->Enabled = !travado;
  B_Novo->Enabled = !travado;
  Novo1->Enabled = !travado;
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::AplicaTipoPessoa(const std::string& tipoPessoa) {
  data::Field* cgc = MainTable->FindField("CGC");
  if (tipoPessoa == "F") {
    lblCGC->Caption = "CPF ";
    lblRazaoSocial->Caption = "Nome ";
    if (cgc != nullptr) cgc->EditMask = "999.999.999-99;0;_";
  } else if (tipoPessoa == "J") {
    lblCGC->Caption = "CNPJ ";
    lblRazaoSocial->Caption = "Razão Social ";
    if (cgc != nullptr) cgc->EditMask = "99.999.999/9999-99;0;_";
  }
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::AbreSituacaoCliente(const Variant& cliente) {
  Q_Situacao_Cliente.Close();
  Q_Situacao_Cliente.ParamByName("CODIGO_CLIENTE").SetValue(cliente);
  Q_Situacao_Cliente.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsFloat(0);
  Q_Situacao_Cliente.Open();
  const auto valor = [this](const char* campo) {
    return Q_Situacao_Cliente.IsEmpty() ? 0.0 : Q_Situacao_Cliente.FieldByName(campo).AsFloat();
  };
  const double limite = valor("LIMITE_CREDITO");
  const double tolerancia = valor("TOLERANCIA");
  const double debito = valor("DEBITO");
  const double pendentes = valor("PEDIDOS_PENDENTES");
  const double saldo = limite + tolerancia - debito - pendentes;
  const auto mostra = [](Linha& l, double cliente, double rede) {
    l.Cliente->Caption = FormatFloat(kFormatoValor, cliente);
    l.Rede->Caption = FormatFloat(kFormatoValor, rede);
  };
  mostra(LimiteCredito, limite, limite);
  mostra(ToleranciaCategoria, tolerancia, tolerancia);
  mostra(LimitePedido, valor("LIMITE_PEDIDO"), valor("LIMITE_PEDIDO_REDE"));
  mostra(Debito, debito, debito);
  mostra(PedidosPendentes, pendentes, pendentes);
  mostra(Saldo, saldo, saldo);
  lblDescricaoSituacao->Caption =
      Q_Situacao_Cliente.IsEmpty() ? "" : Q_Situacao_Cliente.FieldByName("DESCRICAO_SITUACAO").AsString();
  const bool rede = !Q_Situacao_Cliente.IsEmpty() && !Q_Situacao_Cliente.FieldByName("CGC_MATRIZ").AsString().empty();
  lblColunaRede->Visible = rede;
  for (Linha* l : {&LimiteCredito, &ToleranciaCategoria, &LimitePedido, &Debito, &PedidosPendentes, &Saldo})
    l->Rede->Visible = rede;
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormShow(TObject* Sender) {
  data::Query& q = *MainTable;
  if (dadosPendentes_) {
    q.FieldByName("CODIGO_CLIENTE").SetAsFloat(pedido_.cliente);
    q.FieldByName("ORIGEM").SetAsString(pedido_.origem);
    q.FieldByName("ORIGEM_SOLICITACAO")
        .SetAsString(TF_Solicita_Alteracao_Limite_Credito::OrigemSolicitacao(pedido_.origem));
    DBE_CodigoExit(DBE_Codigo);
    TravaCliente(true);
  }
  AplicaTipoPessoa(q.FieldByName("TIPO_PESSOA").AsString());
  if (q.State() == data::dsEdit) {
    TravaCliente(true);
    if (q.FieldByName("SITUACAO").AsString() == "A") {
      DBE_LimiteSolicitado->Enabled = false;
      DBM_Motivo->Enabled = false;
      B_Grava->Enabled = false;
    }
  }
  AbreSituacaoCliente(q.FieldByName("CODIGO_CLIENTE").AsVariant());
  DBT_Situacao->Font.Color = q.FieldByName("INFO_SITUACAO").AsString() == "Pendente" ? clRed : clNavy;
  if (q.State() == data::dsBrowse) DBE_CodigoExit(DBE_Codigo);
  q.FieldByName("VALOR_SOLICITADO").DisplayFormat = "###,###,##0.00";
  // The base focuses the client edit when it can take the focus (not once it is locked).
  TF_DetailGrid5::FormShow(Sender);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DBE_CodigoExit(TObject* /*Sender*/) {
  data::Query& q = *MainTable;
  Q_Cliente.Close();
  Q_Cliente.ParamByName("CODIGO_CLIENTE").SetValue(q.FieldByName("CODIGO_CLIENTE").AsVariant());
  Q_Cliente.Open();
  if (q.State() == data::dsBrowse) q.Edit();
  const bool existe = !Q_Cliente.IsEmpty();
  for (const char* campo : {"CGC", "RAZAO_SOCIAL", "NOME_FANTAZIA"})
    q.FieldByName(campo).SetAsString(existe ? Q_Cliente.FieldByName(campo).AsString() : "");
  if (existe) AplicaTipoPessoa(Q_Cliente.FieldByName("TIPO_PESSOA").AsString());
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::B_ProcuraClienteClick(TObject* /*Sender*/) {
  const Variant codigo = TF_Solicita_Alteracao_Limite_Credito::PesquisaCliente();
  if (codigo.IsNull()) return;
  MainTable->FieldByName("CODIGO_CLIENTE").SetValue(codigo);
  DBE_CodigoExit(DBE_Codigo);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid5::FormClose(Sender, Action);
  if (Action == caNone) return;
  TravaCliente(false);
  B_ProcuraCliente->Visible = true;
  DBE_LimiteSolicitado->Enabled = true;
  DBM_Motivo->Enabled = true;
  B_Grava->Enabled = true;
}

}  // namespace korva
