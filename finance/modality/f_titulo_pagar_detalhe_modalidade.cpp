#include "finance/modality/f_titulo_pagar_detalhe_modalidade.h"

#include "finance/modality/chave_pix.h"
#include "finance/payables/f_titulo_pagar.h"
#include "finance/payables/f_titulo_pagar_detalhe.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "frame/filters/db_combo_box.h"
#include "frame/forms/habilita_controles.h"
#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "platform/base/format.h"

namespace korva::finance {

namespace {

bool Vazio(const data::Field& campo) { return campo.IsNull() || Trim(campo.AsString()).empty(); }

int Inteiro(const data::Field& campo) {
  int valor = 0;
  return TryStrToInt(Trim(campo.AsString()), valor) ? valor : 0;
}

// The INSS (GPS) payment codes by the identifier type each requires.
struct TipoDocumentoGps {
  const char* tipo;
  const char* descricao;
  std::vector<const char*> codigos;
};
const std::vector<TipoDocumentoGps>& CodigosGps() {
  static const std::vector<TipoDocumentoGps> codigos = {
      {"1", "DEBCAD", {"1201", "3204", "4006", "6440"}},
      {"2", "Referência",
       {"6009", "6106", "6203", "6300", "8001", "8109", "8133", "8141", "8150", "8168", "8176", "8206", "8257"}},
      {"3", "CNPJ", {"2003", "2011", "2100", "2119", "2305", "2402", "2437", "2445", "2500", "2607",
                     "2615", "2631", "2640", "2909", "2917", "3000", "4103", "4316", "5037", "5045",
                     "5053", "5061", "5088", "5096", "5100", "5118", "5126", "5134", "6408"}},
      {"6", "CEI", {"2208", "2216", "2321", "2429", "2682", "2704", "2712", "2801", "2810", "3107", "6432"}},
      {"7", "NIT/PIS/PASEP",
       {"1007", "1104", "1120", "1147", "1406", "1457", "1503", "1554", "1600", "1651", "1708", "6467"}},
      {"8", "NB", {"6459", "9008", "9016"}},
      {"9", "Título de cobrança", {"4200", "4308"}},
  };
  return codigos;
}

std::string DescricaoGps(const std::string& codigo, const char* identificador) {
  if (codigo == "1007") return "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP";
  if (codigo == "2100") return "Empresas em Geral CNPJ";
  return std::string("Recolhimento código ") + codigo + " - " + identificador;
}

std::string SqlTipoDocUnb() {
  std::string sql;
  for (const TipoDocumentoGps& tipo : CodigosGps())
    for (const char* codigo : tipo.codigos) {
      sql += sql.empty() ? "SELECT /*PRG #6018 */ " : " UNION ALL SELECT ";
      sql += std::string("'") + codigo + "' \"Código\", '" + DescricaoGps(codigo, tipo.descricao) +
             "' \"Descrição\", '" + tipo.tipo + "' \"Tipo documento\" FROM DUAL";
    }
  return sql + " ORDER BY 3";
}

std::string SqlFilialCitiBank() {
  const char* filiais[][2] = {{"001", "SÃO PAULO"},      {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"},
                              {"006", "RECIFE"},         {"007", "SALVADOR"},       {"008", "BRASILIA"},
                              {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},       {"011", "PORTO ALEGRE"},
                              {"016", "RIBEIRÃO PRETO"}, {"021", "CAMPO GRANDE"}};
  std::string sql;
  for (const auto& filial : filiais)
    sql += std::string(sql.empty() ? "SELECT /*PRG #6018 */ " : " UNION ALL SELECT ") + "'" + filial[0] +
           "' \"Código\", '" + filial[1] + "' \"Filial\" FROM DUAL";
  return sql;
}

}  // namespace

KORVA_REGISTER_FORM_ON(TF_Titulo_Pagar_Detalhe_Modalidade, TF_Titulo_Pagar_Detalhe);

TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(TComponent* owner,
                                                                       TF_Titulo_Pagar_Detalhe& detalhe)
    : TF_DetailGrid2(owner), detalhe_(detalhe) {
  SetName("F_Titulo_Pagar_Detalhe_Modalidade");
  Caption = "Modalidade de Pagamento";
  boleto_ = std::make_unique<TCodigoBarraBoleto>(detalhe_.Q_Titulo_Modalidade);
  ConstroiCabecalho();
  for (const DadosPaginaBanco* dados : PaginasDeBanco()) {
    paginas_.push_back(std::make_unique<TPaginaBanco>(*this, *PageControl1, *dados));
    TPaginaBanco& pagina = *paginas_.back();
    if (pagina.EdtCodBar() != nullptr)
      boleto_->RegistraBanco(dados->codigoBanco, pagina.EdtCodBar(), pagina.RgTipoLayout(), dados->cnab240);
  }
  PageControl1->OnChange = [this](TObject*) {
    if (TPaginaBanco* pagina = PaginaAtual()) pagina->AoMostrar();
    AjustaLayoutModalidade();
  };

  Q_ParametroPerifericos.Name = "Q_ParametroPerifericos";
  Q_ParametroPerifericos.SQL.SetText(
      "SELECT /*PRG #6018 */ * FROM korva_pcp.parametro_balanca WHERE codigo_empresa = :codigo_empresa "
      "AND estacao = :estacao");
  Q_EmpresaLocal.Name = "Q_EmpresaLocal";
  Q_EmpresaLocal.SQL.SetText(
      "SELECT /*PRG #6018 */ cgc, razao_social, tipo_pessoa FROM korva_fis.empresa WHERE codigo_empresa = :codigo_empresa");
  const auto lista = [](data::Query& q, data::DataSource& fonte, const char* nome, const std::string& sql) {
    q.Name = nome;
    q.SQL.SetText(sql);
    fonte.SetDataSet(&q);
  };
  lista(Q_ModalidadePagFor, DS_ModalidadePagFor, "Q_ModalidadePagFor",
        "SELECT /*PRG #6018 */ modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao "
        "FROM korva_fin.v_descricao_modalidade_pagto WHERE codigo_banco = :codigo_banco ORDER BY descricao_modalidade");
  lista(Q_FinalidadeDocPagto, DS_FinalidadeDocPagto, "Q_FinalidadeDocPagto",
        "SELECT /*PRG #6018 */ finalidade_doc, descricao_finalidade_doc, codigo_banco "
        "FROM korva_fin.v_finalidade_doc_pagto WHERE codigo_banco = :codigo_banco");
  lista(Q_CompTipoServicoPagto, DS_CompTipoServicoPagto, "Q_CompTipoServicoPagto",
        "SELECT /*PRG #6018 */ comp_tipo_servico, descricao_comp_tipo_servico, codigo_banco "
        "FROM korva_fin.v_comp_tipo_servico_pagto WHERE codigo_banco = :codigo_banco");
  lista(Q_FinalidadeTedPagto, DS_FinalidadeTedPagto, "Q_FinalidadeTedPagto",
        "SELECT /*PRG #6018 */ finalidade_ted, descricao_finalidade_ted, codigo_banco "
        "FROM korva_fin.v_finalidade_ted_pagto WHERE codigo_banco = :codigo_banco");

  ComPortLeitor.Settings().port = "COM2";
  ComPortLeitor.OnConnectionChange = [this](bool conectado) { LampadasLeitor(conectado); };
  TimerLeitor = Add<TTimer>("TimerLeitor");
  TimerLeitor->Interval = 100;
  // A reader that fails (unplugged while connected) closes its port as the read fails: the
  // lamps go out and nothing is read until the port is opened again (at the next show or from
  // "&Leitor").
  TimerLeitor->OnTimer = [this](TObject*) {
    if (!ComPortLeitor.Connected()) return;
    const std::string recebido = ComPortLeitor.Read(std::chrono::milliseconds(0));
    for (const std::string& pacote : ComDataPacketLeitor.Feed(recebido)) ComDataPacketLeitorPacket(pacote);
  };
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade() = default;

void TF_Titulo_Pagar_Detalhe_Modalidade::ConstroiCabecalho() {
  B_AtualizaCadForn = Add<TSpeedButton>("B_AtualizaCadForn", ToolBar1);
  B_AtualizaCadForn->Caption = "&Atualizar Fornecedor";
  B_AtualizaCadForn->Hint = "Atualizar dados de conta corrente no cadastro do fornecedor";
  B_AtualizaCadForn->OnClick = [this](TObject* s) { B_AtualizaCadFornClick(s); };
  B_Leitor = Add<TSpeedButton>("B_Leitor", ToolBar1);
  B_Leitor->Caption = "&Leitor";
  B_Leitor->Hint = "Possibilita configurar o Dispositivo Óptico (Leitor CodBar)";
  B_Leitor->OnClick = [this](TObject* s) { B_LeitorClick(s); };
  Panel1 = Add<TPanel>("Panel1");
  TLabel* banco = Add<TLabel>("Label1", Panel1);
  banco->Caption = "Banco";
  DBEdit2 = Add<TDBEdit>("DBEdit2", Panel1);
  DBEdit2->SetDataSource(Fonte());
  DBEdit2->SetDataField("CODIGO_BANCO_MODALIDADE");
  DBEdit2->Color = clWindow;
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  SpeedButton6 = Add<TSpeedButton>("SpeedButton6", Panel1);
  SpeedButton6->Hint = "Pesquisa Banco";
  SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
  LigaF3(DBEdit2, SpeedButton6);
  SpeedButton7 = Add<TSpeedButton>("SpeedButton7", Panel1);
  SpeedButton7->Hint = "Cadastrar Bancos";
  SpeedButton7->OnClick = [this](TObject*) { CadastraBanco(); };
  DBText2 = Add<TDBText>("DBText2", Panel1);
  DBText2->SetDataSource(Fonte());
  DBText2->SetDataField("BANCO_MODALIDADE");
  PageControl1 = Add<TPageControl>("PageControl1");
  FirstTabField = DBEdit2;
}

data::Query& TF_Titulo_Pagar_Detalhe_Modalidade::Linha() const { return detalhe_.Q_Titulo_Modalidade; }
data::DataSource* TF_Titulo_Pagar_Detalhe_Modalidade::Fonte() const { return &detalhe_.DS_Titulo_Modalidade; }
data::DataSet& TF_Titulo_Pagar_Detalhe_Modalidade::Titulo() const { return *detalhe_.MainTable; }

TPaginaBanco* TF_Titulo_Pagar_Detalhe_Modalidade::Pagina(int codigoBanco, bool cnab240) const {
  for (const auto& pagina : paginas_)
    if (pagina->Dados().codigoBanco == codigoBanco && (codigoBanco != 237 || pagina->Dados().cnab240 == cnab240))
      return pagina.get();
  return nullptr;
}

TPaginaBanco* TF_Titulo_Pagar_Detalhe_Modalidade::PaginaAtual() const {
  const data::Query& linha = Linha();
  if (!linha.Active() || linha.IsEmpty()) return nullptr;
  return Pagina(Inteiro(linha.FieldByName("CODIGO_BANCO_MODALIDADE")), leiaute_pagfor == "CNAB 240");
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FocaNaPagina(Foco foco) {
  TPaginaBanco* pagina = PaginaAtual();
  if (pagina == nullptr) return;
  TWinControl* controle = foco == Foco::Valor         ? pagina->Controle<TWinControl>(pagina->Dados().edtValor)
                          : foco == Foco::CodigoBarra ? pagina->EdtCodBar()
                                                      : pagina->ControleForma();
  if (controle != nullptr && controle->CanFocus()) controle->SetFocus();
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::BoletoSemCodigoBarra() const {
  const TPaginaBanco* pagina = PaginaAtual();
  if (pagina == nullptr) return false;
  const data::Query& linha = Linha();
  const auto vazio = [&linha](const char* coluna) { return Trim(linha.FieldByName(coluna).AsString()).empty(); };
  return pagina->PagaBoleto(linha.FieldByName("MODALIDADE_PAGAMENTO").AsString()) && vazio("CODIGO_BANCO") &&
         vazio("CODIGO_BARRA_BOLETO");
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  SQL_TipoDocUnb = SqlTipoDocUnb();
  SQL_FilialCitiBank = SqlFilialCitiBank();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow(TObject* Sender) {
  FirstTabField = DBEdit2;
  MainTable = &Linha();
  if (DS_TituloAtual.GetDataSet() != &Titulo()) DS_TituloAtual.SetDataSet(&Titulo());
  TF_Titulo_Pagar* lista = detalhe_.Lista();
  const bool devolucao = lista != nullptr && lista->utiliza_devolucao != 0;
  data::Query& linha = Linha();
  // What the previous payable's show locked is unlocked first; this payable's locks follow.
  HabilitaControles(*PageControl1, true);
  for (TControl* c : std::initializer_list<TControl*>{DBEdit2, SpeedButton6, SpeedButton7, B_Grava, B_Leitor})
    c->Enabled = true;
  TravaContaFavorecido(false);
  if (linha.State() == data::dsEdit) leiaute_pagfor = linha.FieldByName("LEIAUTE_PAGFOR").AsString();
  if (TPaginaBanco* itau = Pagina(341)) itau->Controle<TControl>("pnlPagadorItau")->Visible = false;
  MostraTabBanco();
  TF_DetailGrid2::FormShow(Sender);
  B_Novo->Enabled = !devolucao;
  boleto_->Q_Grid.Close();
  // The old PagFor credit edit names the row's favoured bank for every bank but the PIX kinds.
  const std::string pix = linha.FieldByName("MODALIDADE_PAGAMENTO").AsString();
  if (TPaginaBanco* pagfor = Pagina(237, false))
    if (pix != "45" && pix != "47" && !Trim(pagfor->EdtBancoCredito()->Text()).empty())
      pagfor->BancoCreditoExit();
  for (const auto& pagina : paginas_) pagina->LimpaCodigoBarra();
  if (TPaginaBanco* pagina = PaginaAtual())
    if (pagina->Dados().aoMostrarForm) pagina->Dados().aoMostrarForm(*pagina);
  AtualizaModalidadeBB();
  AjustaLayoutModalidade();
  const std::string modalidade = linha.FieldByName("MODALIDADE_PAGAMENTO").AsString();
  if (linha.State() == data::dsInsert) {
    const Variant fornecedor = Titulo().FieldByName("CODIGO_FORNECEDOR").Value();
    const char* colunas[][2] = {{"CODIGO_BANCO_FORNECEDOR", "codigo_banco"},
                                {"CONTA_CORRENTE_FORNECEDOR", "conta_corrente_fornecedor"},
                                {"DIGITO_CONTA_FORNECEDOR", "digito_conta_corrente"},
                                {"CODIGO_AGENCIA_FORNECEDOR", "codigo_agencia"},
                                {"DIGITO_AGENCIA_FORNECEDOR", "digito_agencia"}};
    for (const auto& coluna : colunas) {
      if (!Vazio(linha.FieldByName(coluna[0]))) continue;
      try {
        const Variant valor = BuscaValor("korva_mat.Fornecedor", coluna[1], "codigo_fornecedor", "", fornecedor);
        if (!valor.IsNullOrEmpty()) linha.FieldByName(coluna[0]).SetValue(valor);
      } catch (const Exception&) {
        // A default that cannot be read is left out; the clerk types it.
      }
    }
  }
  if (modalidade == "45" || (modalidade == "47" && linha.State() == data::dsEdit)) {
    for (const char* coluna : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                               "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
      if (!linha.FieldByName(coluna).IsNull()) linha.FieldByName(coluna).Clear();
    for (const char* coluna : modalidade == "45" ? std::vector<const char*>{"PIX_QRCODE"}
                                                 : std::vector<const char*>{"TIPO_CHAVE", "CHAVE_PIX"})
      if (!linha.FieldByName(coluna).IsNull()) linha.FieldByName(coluna).Clear();
  }
  const data::Field& favorecido = Titulo().FieldByName("CODIGO_FAVORECIDO");
  B_AtualizaCadForn->Enabled = favorecido.IsNull() || NumeroOuZero(favorecido.Value()) == 0;
  AbreLeitorCodBar();
  if (detalhe_.v_nota_entrada_fechado) {
    HabilitaControles(*PageControl1, false);
    for (TControl* c : std::initializer_list<TControl*>{DBEdit2, SpeedButton6, SpeedButton7, B_Novo, B_Grava,
                                                        B_AtualizaCadForn, B_Leitor})
      c->Enabled = false;
  }
  if (NumeroOuZero(favorecido.Value()) > 0) TravaContaFavorecido(true);
  NovoCodBanco = NumeroOuZero(linha.FieldByName("CODIGO_BANCO_FORNECEDOR").Value());
}

// A payable with a favoured party pays that party's account: the account and the party are
// shown, not typed, on every tab. One form serves every payable of the list, so each show first
// gives them back to typing.
void TF_Titulo_Pagar_Detalhe_Modalidade::TravaContaFavorecido(bool trava) {
  static const std::vector<std::string> colunas = {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR",
                                                   "DIGITO_AGENCIA_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
                                                   "RAZAO_SOCIAL_FAVORECIDO", "CONTA_CORRENTE_FORNECEDOR",
                                                   "CNPJ_CPF_FAVORECIDO"};
  for (const auto& pagina : paginas_)
    if (pagina->BtnBancoCredito() != nullptr && pagina->Dados().travaPesquisaBanco)
      pagina->BtnBancoCredito()->Enabled = !trava;
  for (int i = ComponentCount() - 1; i >= 0; --i) {
    TComponent* componente = Components(i);
    if (auto* edit = dynamic_cast<TDBEdit*>(componente)) {
      for (const std::string& coluna : colunas)
        if (SameText(edit->DataField(), coluna)) {
          edit->ReadOnly = trava;
          if (!trava) edit->Color = clWindow;
        }
      if (trava && edit->ReadOnly) edit->Color = clBtnFace;
    } else if (auto* radio = dynamic_cast<TDBRadioGroup*>(componente)) {
      if (SameText(radio->DataField(), "TIPO_PESSOA_FAVORECIDO")) radio->ReadOnly = trava;
    }
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco() {
  data::Query& linha = Linha();
  // The boleto split finds Bradesco's barcode edit on the tab of the bank's layout.
  boleto_->leiaute_pagfor = leiaute_pagfor;
  const int banco = linha.Active() && !linha.IsEmpty() ? Inteiro(linha.FieldByName("CODIGO_BANCO_MODALIDADE")) : 0;
  TPaginaBanco* atual = nullptr;
  for (const auto& pagina : paginas_) {
    const bool mostra = linha.Active() && pagina.get() == PaginaAtual();
    pagina->Aba()->TabVisible = mostra;
    if (mostra) atual = pagina.get();
  }
  if (atual != nullptr) {
    PageControl1->SetActivePage(atual->Aba());
    atual->AoMostrar();
  }
  V_ModalidadePagamento.clear();
  if (banco == 41 || banco == 422 || banco == 637 || banco == 756) AbreConsultasBanco();
  AjustaLayoutModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreConsultasBanco() {
  const Variant banco = Linha().FieldByName("CODIGO_BANCO_MODALIDADE").Value();
  for (data::Query* q : {&Q_ModalidadePagFor, &Q_FinalidadeDocPagto, &Q_CompTipoServicoPagto, &Q_FinalidadeTedPagto}) {
    q->Close();
    q->ParamByName("codigo_banco").SetValue(banco);
    q->Open();
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaModalidadeBB() {
  data::Query& linha = Linha();
  if (!linha.Active() || linha.IsEmpty() || Inteiro(linha.FieldByName("CODIGO_BANCO_MODALIDADE")) != 1) return;
  if (TPaginaBanco* bb = Pagina(1)) bb->Dados().aoMudarForma(*bb);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaLayoutModalidade() {
  data::Query& linha = Linha();
  if (!linha.Active() || linha.IsEmpty()) return;
  for (const auto& pagina : paginas_)
    if (pagina->Dados().antesDoLayout) pagina->Dados().antesDoLayout(*pagina);
  if (TPaginaBanco* pagina = PaginaAtual()) pagina->AjustaLayout();
  PadroesFavorecido();
}

// The favoured party of a new row: the supplier's name and document while some favoured panel
// is set to show, the payable's favoured party when it has one, and nothing while the paying
// bank's own panels are hidden. A panel counts by its own visibility flag, whichever tab shows.
void TF_Titulo_Pagar_Detalhe_Modalidade::PadroesFavorecido() {
  data::Query& linha = Linha();
  // A page's own defaults beside the favoured party (Itaú's payer and drawer) hold in any state.
  const auto proprios = [this](bool documento) {
    for (const auto& pagina : paginas_)
      if (pagina->Dados().padroesFavorecido) pagina->Dados().padroesFavorecido(*pagina, documento);
  };
  if (linha.State() != data::dsInsert) {
    proprios(false);
    proprios(true);
    return;
  }
  data::DataSet& titulo = Titulo();
  bool favorecidoConta = false;
  bool dadosConta = false;
  for (const auto& pagina : paginas_) {
    favorecidoConta = favorecidoConta || pagina->Conta(pagina->Dados().favorecido.preenche);
    dadosConta = dadosConta || pagina->Conta(pagina->Dados().favorecido.preencheDados);
  }
  const auto copia = [&linha, &titulo](const char* destino, const char* origem) {
    linha.FieldByName(destino).SetValue(titulo.FieldByName(origem).Value());
  };
  if (Vazio(linha.FieldByName("RAZAO_SOCIAL_FAVORECIDO")) && favorecidoConta)
    copia("RAZAO_SOCIAL_FAVORECIDO", "RAZAO_SOCIAL_FORNECEDOR");
  proprios(false);
  if (Vazio(linha.FieldByName("CNPJ_CPF_FAVORECIDO")) && dadosConta) {
    copia("TIPO_PESSOA_FAVORECIDO", "TIPO_PESSOA_FORNECEDOR");
    copia("CNPJ_CPF_FAVORECIDO", "CGC_FORNECEDOR");
  }
  proprios(true);
  if (NumeroOuZero(titulo.FieldByName("CODIGO_FAVORECIDO").Value()) != 0) {
    copia("TIPO_PESSOA_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO_CCE");
    copia("CNPJ_CPF_FAVORECIDO", "CGC_FAVORECIDO");
    copia("CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO_FAVORECIDO_CCE");
    copia("CODIGO_AGENCIA_FORNECEDOR", "AGENCIA_FAVORECIDO_CCE");
    copia("CONTA_CORRENTE_FORNECEDOR", "CONTA_FAVORECIDO_CCE");
    copia("DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_CCE");
    copia("DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_FAVORECIDO_CCE");
    copia("RAZAO_SOCIAL_FAVORECIDO", "RAZAO_FAVORECIDO");
  }
  TPaginaBanco* pagina = PaginaAtual();
  if (pagina == nullptr) return;
  const RegraFavorecido& regra = pagina->Dados().favorecido;
  if (!linha.FieldByName("RAZAO_SOCIAL_FAVORECIDO").IsNull() && regra.limpa != nullptr && !pagina->Conta(regra.limpa))
    linha.FieldByName("RAZAO_SOCIAL_FAVORECIDO").Clear();
  if (!linha.FieldByName("CNPJ_CPF_FAVORECIDO").IsNull() && regra.limpaDados != nullptr &&
      !pagina->Conta(regra.limpaDados)) {
    linha.FieldByName("TIPO_PESSOA_FAVORECIDO").Clear();
    linha.FieldByName("CNPJ_CPF_FAVORECIDO").Clear();
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava() {
  data::Query& linha = Linha();
  if (Inteiro(linha.FieldByName("CODIGO_BANCO_MODALIDADE")) == 41) {
    const std::string modalidade = linha.FieldByName("MODALIDADE_PAGAMENTO").AsString();
    const std::string pix = "\"Transferências via PIX\"";
    const auto recusa = [](const std::string& texto) {
      MessageBox(texto, ".:: Opção Não Disponível ::.", MB_OK | MB_ICONINFORMATION);
      Abort();
    };
    if (Trim(linha.FieldByName("CODIGO_COMPENSACAO").AsString()) == "009" && modalidade != "45")
      recusa("Atenção: Somente é permitido PIX para Forma de Lançamento = " + pix);
    if (modalidade == "45") {
      const std::string tipo = Trim(linha.FieldByName("TIPO_CHAVE").AsString());
      const std::string texto = "Atenção: para Forma de Lançamento = " + pix + " é obrigatório o campo ";
      if (tipo.empty()) recusa(texto + "\"Tipo PIX\" prenchido! Por favor verifique");
      if (tipo != "05" && Trim(linha.FieldByName("CHAVE_PIX").AsString()).empty())
        recusa(texto + "\"CHAVE PIX\" prenchido! Por favor verifique");
    }
  }
  TF_DetailGrid2::Grava();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(TObject* Sender) {
  data::Query& linha = Linha();
  // The key as the PIX page holds it: its check refuses a malformed key before anything is saved.
  const auto checaChave = [&linha] {
    std::string chave = linha.FieldByName("CHAVE_PIX").AsString();
    ChecaChavePix(Trim(linha.FieldByName("TIPO_CHAVE").AsString()), chave);
    if (chave != linha.FieldByName("CHAVE_PIX").AsString() && EmEdicao(linha))
      linha.FieldByName("CHAVE_PIX").SetValue(Variant(chave));
  };
  if (linha.FieldByName("MODALIDADE_PAGAMENTO").AsString() == "45") checaChave();
  TF_Titulo_Pagar* lista = detalhe_.Lista();
  if (lista != nullptr && lista->utiliza_devolucao == 1) {
    ExecutaOnExit();
    checaChave();
    try {
      if (EmEdicao(linha)) linha.Post();
      linha.ApplyUpdates();
    } catch (...) {
      if (!EmEdicao(linha) && !linha.IsEmpty()) linha.Edit();
      throw;
    }
    Close();
    return;
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

}  // namespace korva::finance
