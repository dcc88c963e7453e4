#include "finance/modality/pagina_banco.h"

#include <algorithm>

#include "finance/modality/f_titulo_pagar_detalhe_modalidade.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "frame/filters/db_combo_box.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/utils/check_digits.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

bool Em(const std::string& codigo, const std::vector<std::string>& codigos) {
  return std::find(codigos.begin(), codigos.end(), codigo) != codigos.end();
}

bool Vazio(const data::Field& campo) { return campo.IsNull() || Trim(campo.AsString()).empty(); }

void Escreve(data::DataSet& linha, const char* coluna, const Variant& valor) { EscreveColuna(linha, coluna, valor); }

[[noreturn]] void FocaEAbandona(TWinControl* controle) {
  if (controle != nullptr && controle->CanFocus()) controle->SetFocus();
  Abort();
}

void Erro(const std::string& mensagem, TWinControl* foco) {
  MessageDlg(mensagem, mtError, {mbOK});
  FocaEAbandona(foco);
}

const char* const kSqlPesquisaBanco =
    "SELECT /*PRG #6018 */ Nome \"Nome\", Codigo_Banco \"Código\"\n"
    "  FROM korva_fin.banco\n"
    " WHERE Nome LIKE :wordsearch ESCAPE '\\'";

}  // namespace

void EscreveColuna(data::DataSet& linha, const char* coluna, const Variant& valor) {
  if (!EmEdicao(linha)) linha.Edit();
  linha.FieldByName(coluna).SetValue(valor);
}

void LimpaColunas(data::DataSet& linha, std::initializer_list<const char*> colunas) {
  for (const char* coluna : colunas)
    if (!linha.FieldByName(coluna).IsNull()) {
      if (!EmEdicao(linha)) linha.Edit();
      linha.FieldByName(coluna).Clear();
    }
}

bool CodigoEm(const std::string& codigo, std::initializer_list<const char*> codigos) {
  for (const char* c : codigos)
    if (codigo == c) return true;
  return false;
}

TPaginaBanco::TPaginaBanco(TF_Titulo_Pagar_Detalhe_Modalidade& form, TPageControl& bancos,
                           const DadosPaginaBanco& dados)
    : form_(form), bancos_(bancos), dados_(dados) {
  Constroi();
  Liga();
}

TComponent* TPaginaBanco::Procura(const char* nome) const { return form_.FindComponent(nome); }

TPanel* TPaginaBanco::Painel(const std::string& papel) const {
  auto it = paineis_.find(papel);
  return it == paineis_.end() ? nullptr : it->second;
}

data::DataSet& TPaginaBanco::Linha() const { return form_.Linha(); }

namespace {

// The label named "lbl_" + the control's name that captions it, standing before it.
void Rotulo(TForm& form, TWinControl* pai, const char* nome, const char* legenda) {
  TLabel* rotulo = form.Add<TLabel>(std::string("lbl_") + nome, pai);
  rotulo->Caption = legenda;
}

// The bar-code reader's lamp after its caption: green while the reader is off, lime while on.
void Lampada(TForm& form, TWinControl* pai, const char* rotulo, const char* lampada) {
  form.Add<TLabel>(rotulo, pai)->Caption = "Leitor CodBar";
  TPanel* painel = form.Add<TPanel>(lampada, pai);
  painel->Color = clGreen;
  painel->Width = 16;
  painel->Height = 16;
}

TDBEdit* CampoDados(TForm& form, data::DataSource* fonte, TWinControl* pai, const CampoPagina& campo) {
  if (campo.rotulo != nullptr && *campo.rotulo != '\0') Rotulo(form, pai, campo.nome, campo.rotulo);
  TDBEdit* edit = form.Add<TDBEdit>(campo.nome, pai);
  edit->SetDataSource(fonte);
  edit->SetDataField(campo.coluna);
  if (campo.maiusculas) edit->CharCase = ecUpperCase;
  return edit;
}

TDBRadioGroup* RadioDados(TForm& form, data::DataSource* fonte, TWinControl* pai, const char* nome, const char* coluna,
                          const std::vector<ItemRadio>& itens, const char* caption = nullptr) {
  TDBRadioGroup* radio = form.Add<TDBRadioGroup>(nome, pai);
  if (caption != nullptr) radio->Caption = caption;
  for (const ItemRadio& item : itens) {
    radio->Items.Add(item.caption);
    radio->Values.Add(item.valor);
  }
  radio->SetDataSource(fonte);
  radio->SetDataField(coluna);
  return radio;
}

}  // namespace

void TPaginaBanco::Constroi() {
  data::DataSource* fonte = form_.Fonte();
  aba_ = form_.Add<TTabSheet>(dados_.aba, &bancos_);
  aba_->Caption = dados_.caption;
  aba_->Font.Style = {fsBold};
  Rotulo(form_, aba_, dados_.comboForma, "Forma de Lançamento");
  if (dados_.formaLookup) {
    lookupForma_ = form_.Add<TDBLookupComboBox>(dados_.comboForma, aba_);
    lookupForma_->ListSource = &form_.DS_ModalidadePagFor;
    lookupForma_->KeyField = "MODALIDADE_PAGAMENTO";
    lookupForma_->ListField = "DESCRICAO_MODALIDADE";
    lookupForma_->SetDataSource(fonte);
    lookupForma_->SetDataField("MODALIDADE_PAGAMENTO");
  } else {
    comboForma_ = form_.Add<TDBComboBox>(dados_.comboForma, aba_);
    comboForma_->Style = dados_.formaEditavel ? csDropDown : csDropDownList;
    for (const FormaLancamento& forma : dados_.formas) comboForma_->Items.Add(forma.texto);
    comboForma_->SetDataSource(fonte);
    comboForma_->SetDataField("DESCRICAO_MODALIDADE");
  }
  CampoDados(form_, fonte, aba_, {dados_.edtValor, "Valor", "VALOR"});

  TWinControl* paiFavorecido = aba_;
  if (dados_.pnlFavorecido != nullptr) paiFavorecido = pnlFavorecido_ = form_.Add<TPanel>(dados_.pnlFavorecido, aba_);
  TDBEdit* favorecido =
      CampoDados(form_, fonte, paiFavorecido, {dados_.edtFavorecido, "Favorecido", "RAZAO_SOCIAL_FAVORECIDO", true});
  if (dados_.saidaFavorecido) favorecido->OnExit = [this](TObject*) { FavorecidoExit(Linha()); };
  TWinControl* paiDados = paiFavorecido;
  if (dados_.pnlDadosFavorecido != nullptr)
    paiDados = pnlDadosFavorecido_ = form_.Add<TPanel>(dados_.pnlDadosFavorecido, paiFavorecido);
  // "CNPJ/CPF": the person type's group, then the document's number.
  TDBRadioGroup* pessoa = form_.Add<TDBRadioGroup>(dados_.rgTipoPessoa, paiDados);
  pessoa->Caption = "CNPJ/CPF";
  pessoa->Items.Add("Física ");
  pessoa->Items.Add("Jurídica");
  pessoa->Values.Add("F");
  pessoa->Values.Add("J");
  pessoa->SetDataSource(fonte);
  pessoa->SetDataField("TIPO_PESSOA_FAVORECIDO");
  CampoDados(form_, fonte, paiDados, {dados_.edtCnpjCpf, "Número", "CNPJ_CPF_FAVORECIDO"});

  subPaginas_ = form_.Add<TPageControl>(dados_.pageControl, aba_);
  if (dados_.tabCredito != nullptr) ConstroiCredito();
  if (dados_.tabBoleto != nullptr) ConstroiBoleto();
  if (dados_.tabTributo != nullptr) ConstroiTributo();
  if (dados_.contas.aba != nullptr) ConstroiContas();
  ConstroiControles();
}


void TPaginaBanco::ConstroiCredito() {
  data::DataSource* fonte = form_.Fonte();
  TTabSheet* credito = form_.Add<TTabSheet>(dados_.tabCredito, subPaginas_);
  credito->Caption = dados_.captionCredito;
  edtBancoCredito_ = CampoDados(form_, fonte, credito, {dados_.edtBancoCredito, "Banco do Fornecedor", "CODIGO_BANCO_FORNECEDOR"});
  btnBancoCredito_ = form_.Add<TSpeedButton>(dados_.btnBancoCredito, credito);
  btnBancoCredito_->Hint = "Pesquisa Banco";
  TDBText* nome = form_.Add<TDBText>(dados_.txtBancoCredito, credito);
  nome->SetDataSource(fonte);
  nome->SetDataField("BANCO_CREDITO");
  // The agency and the account each on a row of its own, with its check digit after it.
  const auto linha = [&](const char* edit) {
    TPanel* painel = form_.Add<TPanel>(std::string("pnl_") + edit, credito);
    painel->BevelOuter = bvNone;
    return painel;
  };
  TPanel* agencia = linha(dados_.edtAgencia);
  CampoDados(form_, fonte, agencia, {dados_.edtAgencia, "Agência do Fornecedor", "CODIGO_AGENCIA_FORNECEDOR"})->MaxLength = 5;
  CampoDados(form_, fonte, agencia, {dados_.edtDigitoAgencia, "Dígito", "DIGITO_AGENCIA_FORNECEDOR"})->Width = 40;
  TPanel* conta = linha(dados_.edtConta);
  CampoDados(form_, fonte, conta, {dados_.edtConta, "C/C Fornecedor", "CONTA_CORRENTE_FORNECEDOR"});
  CampoDados(form_, fonte, conta, {dados_.edtDigitoConta, "Dígito", "DIGITO_CONTA_FORNECEDOR"})->Width = 40;
  // Both rows' captions of one width: their boxes line up.
  for (const char* edit : {dados_.edtAgencia, dados_.edtConta})
    if (auto* rotulo = Controle<TLabel>((std::string("lbl_") + edit).c_str())) {
      rotulo->AutoSize = false;
      rotulo->Width = 150;
    }
  if (dados_.rgCamara != nullptr)
    RadioDados(form_, fonte, credito, dados_.rgCamara, "CODIGO_COMPENSACAO", dados_.itensCamara, "Câmara de Compensação");
  if (dados_.rgTipoServico != nullptr) {
    TWinControl* servico = credito;
    if (dados_.pnlTipoServico != nullptr) servico = form_.Add<TPanel>(dados_.pnlTipoServico, credito);
    RadioDados(form_, fonte, servico, dados_.rgTipoServico, "FINALIDADE_DOC", dados_.itensTipoServico,
               "Tipo do Serviço / Tipo do Pagamento");
  }
}

void TPaginaBanco::ConstroiBoleto() {
  data::DataSource* fonte = form_.Fonte();
  TTabSheet* boleto = form_.Add<TTabSheet>(dados_.tabBoleto, subPaginas_);
  boleto->Caption = dados_.captionBoleto;
  rgTipoLayout_ = form_.Add<TRadioGroup>(dados_.rgTipoLayout, boleto);
  rgTipoLayout_->Caption = " Tipo Lay-Out ";
  rgTipoLayout_->Items.Add("Código de Barra");
  rgTipoLayout_->Items.Add("Linha Digitável");
  rgTipoLayout_->SetItemIndex(0);
  edtBancoBoleto_ = CampoDados(form_, fonte, boleto, {dados_.edtBancoBoleto, "Banco", "CODIGO_BANCO_FORNECEDOR"});
  btnBancoBoleto_ = form_.Add<TSpeedButton>(dados_.btnBancoBoleto, boleto);
  btnBancoBoleto_->Hint = "Pesquisa Banco";
  TSpeedButton* cadastro = form_.Add<TSpeedButton>(dados_.btnCadBanco, boleto);
  cadastro->Hint = "Cadastrar Bancos";
  cadastro->OnClick = [this](TObject*) { form_.CadastraBanco(); };
  lblBancoBoleto_ = form_.Add<TLabel>(dados_.lblBancoBoleto, boleto);
  edtTipoCodBar_ = CampoDados(form_, fonte, boleto, {dados_.edtTipoCodBar, "Tipo Código Barra", "ID_TIPO_CODBAR"});
  btnTipoCodBar_ = form_.Add<TSpeedButton>(dados_.btnTipoCodBar, boleto);
  lblTipoCodBar_ = form_.Add<TLabel>(dados_.lblTipoCodBar, boleto);
  lblCodBar_ = form_.Add<TLabel>(dados_.lblCodBar, boleto);
  lblCodBar_->Caption = "Código de Barra";
  edtCodBar_ = form_.Add<TEdit>(dados_.edtCodBar, boleto);
  edtCodBar_->MaxLength = 47;
  edtCodBar_->Color = clWindow;
  TSpeedButton* apaga = form_.Add<TSpeedButton>(dados_.btnApagaCodBar, boleto);
  apaga->OnClick = [this](TObject*) {
    edtCodBar_->SetText("");
    if (edtCodBar_->CanFocus()) edtCodBar_->SetFocus();
  };
  if (dados_.rgTipoServicoBoleto != nullptr)
    RadioDados(form_, fonte, boleto, dados_.rgTipoServicoBoleto, "FINALIDADE_DOC", dados_.itensTipoServicoBoleto,
               "Tipo do Serviço / Tipo do Pagamento");
  if (dados_.ckFgts != nullptr) {
    TDBCheckBox* fgts = form_.Add<TDBCheckBox>(dados_.ckFgts, boleto);
    fgts->Caption = "Pagamento de FGTS";
    fgts->SetValueChecked("1");
    fgts->SetValueUnchecked("0");
    fgts->SetDataSource(fonte);
    fgts->SetDataField("PAGAMENTO_FGTS");
    fgts->OnClick = [this](TObject*) { FgtsChange(); };
  }
  // The boleto's fields, each its description and its value; the edit below changes the value of
  // the field the grid stands on.
  TDBGrid* grade = form_.Add<TDBGrid>(dados_.gridBoleto, boleto);
  grade->SetDataSource(&form_.Boleto().DS_Grid);
  grade->AddColumn("DESCRICAO_CAMPO", "Campo", 240);
  grade->AddColumn("VALOR_CAMPO", "Valor", 200);
  TDBEdit* valor = CampoDados(form_, &form_.Boleto().DS_Grid, boleto, {dados_.edtCampoBoleto, "Valor do Campo", "VALOR_CAMPO"});
  valor->OnExit = [this](TObject*) { form_.SetaValorCampoBoleto(false); };
  Lampada(form_, boleto, dados_.rotuloLampada, dados_.lampada);
}

void TPaginaBanco::ConstroiTributo() {
  data::DataSource* fonte = form_.Fonte();
  TTabSheet* tributo = form_.Add<TTabSheet>(dados_.tabTributo, subPaginas_);
  tributo->Caption = dados_.captionTributo;
  if (dados_.rgTipoContribuinte != nullptr)
    RadioDados(form_, fonte, tributo, dados_.rgTipoContribuinte, "TIPO_CONTRIBUINTE", dados_.itensTipoContribuinte,
               "Tipo de Identificação do Contribuinte");
  for (const CampoPagina& campo : dados_.camposTributo) CampoDados(form_, fonte, tributo, campo);
  for (const PainelTributo& painel : dados_.paineisTributo) {
    TPanel* p = form_.Add<TPanel>(painel.nome, tributo);
    paineis_[painel.papel] = p;
    for (const CampoPagina& campo : painel.campos) CampoDados(form_, fonte, p, campo);
    if (painel.radio != nullptr)
      RadioDados(form_, fonte, p, painel.radio, painel.colunaRadio, painel.itensRadio, "Tipo do Serviço / Tipo do Pagamento");
  }
}

void TPaginaBanco::ConstroiContas() {
  data::DataSource* fonte = form_.Fonte();
  const PaginaContas& c = dados_.contas;
  TTabSheet* aba = form_.Add<TTabSheet>(c.aba, subPaginas_);
  aba->Caption = "Contas e Tributos com Código de Barras";
  MembroContasTributos membro;
  membro.tipoLayout = form_.Add<TRadioGroup>(c.rgTipoLayout, aba);
  membro.tipoLayout->Caption = " Tipo Lay-Out ";
  membro.tipoLayout->Items.Add("Código de Barra");
  membro.tipoLayout->Items.Add("Linha Digitável");
  membro.tipoLayout->SetItemIndex(0);
  membro.codigoBarra = edtCodBarraContas_ =
      CampoDados(form_, fonte, aba, {c.edtCodBarra, "Código de Barra", "CODIGO_BARRA_BOLETO"});
  membro.codigoBarra->MaxLength = 44;
  for (size_t i = 0; i < 4; ++i) {
    membro.blocos[i] = CampoDados(form_, fonte, aba,
                                  {c.blocos[i], i == 0 ? "Linha Digitável" : "",
                                   i == 0 ? "LINHA_DIGITAVEL_BLOCO1" : i == 1 ? "LINHA_DIGITAVEL_BLOCO2"
                                                                     : i == 2 ? "LINHA_DIGITAVEL_BLOCO3"
                                                                              : "LINHA_DIGITAVEL_BLOCO4"});
    membro.blocos[i]->MaxLength = 12;
  }
  membro.vencimento = CampoDados(form_, fonte, aba, {c.edtVencimento, "Data Vencimento", "DATA_VENCIMENTO_BOLETO"});
  CampoDados(form_, fonte, aba, {c.edtPagamento, "Data Pagamento", "DATA_PAGAMENTO_BOLETO"});
  membro.valor = CampoDados(form_, fonte, aba, {c.edtValor, "Valor", "VALOR"});
  membro.limpaCodigo = form_.Add<TSpeedButton>(c.btnLimpaCodigo, aba);
  membro.limpaBlocos = form_.Add<TSpeedButton>(c.btnLimpaBlocos, aba);
  membro.focoNoBlocoDeixado = c.focoNoBlocoDeixado;
  membro.gravaValorDocumento = c.gravaValorDocumento;
  if (c.lampada != nullptr) Lampada(form_, aba, c.rotuloLampada, c.lampada);
  TF_Titulo_Pagar_Detalhe_Modalidade* form = &form_;
  contas_ = std::make_unique<TContasTributos>(
      form_.Linha(), [form] { return form->Titulo().FieldByName("DATA_EMISSAO").AsDateTime(); }, membro);
}

void TPaginaBanco::ConstroiControles() {
  for (const ControlePagina& c : dados_.controles) {
    data::DataSource* fonte =
        c.lista != nullptr && std::string(c.lista) == "DS_TituloAtual" ? &form_.DS_TituloAtual : form_.Fonte();
    TWinControl* pai = c.pai == nullptr ? static_cast<TWinControl*>(aba_) : Controle<TWinControl>(c.pai);
    if (pai == nullptr) throw Exception(std::string("Controle pai não encontrado: ") + c.pai);
    // A box's caption is a label before it; a group's, a check box's or a label's is its own.
    const bool caixa = c.tipo == TipoControle::Edit || c.tipo == TipoControle::Lookup || c.tipo == TipoControle::Memo;
    if (caixa && c.caption != nullptr && c.tipo != TipoControle::Edit) Rotulo(form_, pai, c.nome, c.caption);
    const auto rotulo = [&] {
      if (c.caption == nullptr || caixa) return;
      if (auto* controle = Controle<TControl>(c.nome)) controle->Caption = c.caption;
    };
    switch (c.tipo) {
      case TipoControle::Aba:
        form_.Add<TTabSheet>(c.nome, dynamic_cast<TPageControl*>(pai));
        break;
      case TipoControle::Painel:
        form_.Add<TPanel>(c.nome, pai);
        break;
      case TipoControle::Rotulo:
        form_.Add<TLabel>(c.nome, pai);
        break;
      case TipoControle::Edit: {
        TDBEdit* edit = CampoDados(form_, fonte, pai, {c.nome, c.caption == nullptr ? "" : c.caption, c.coluna, c.maiusculas});
        if (c.tamanho > 0) edit->MaxLength = c.tamanho;
        break;
      }
      case TipoControle::Radio:
        RadioDados(form_, fonte, pai, c.nome, c.coluna, c.itens);
        break;
      case TipoControle::Check: {
        TDBCheckBox* check = form_.Add<TDBCheckBox>(c.nome, pai);
        check->SetValueChecked("1");
        check->SetValueUnchecked("0");
        check->SetDataSource(fonte);
        check->SetDataField(c.coluna);
        break;
      }
      case TipoControle::Lookup: {
        TDBLookupComboBox* combo = form_.Add<TDBLookupComboBox>(c.nome, pai);
        const std::string lista = c.lista;
        const std::string coluna = c.coluna;
        combo->ListSource = lista == "DS_FinalidadeDocPagto"     ? &form_.DS_FinalidadeDocPagto
                            : lista == "DS_CompTipoServicoPagto" ? &form_.DS_CompTipoServicoPagto
                            : lista == "DS_FinalidadeTedPagto"   ? &form_.DS_FinalidadeTedPagto
                                                                 : &form_.DS_ModalidadePagFor;
        combo->KeyField = coluna;
        combo->ListField = coluna == "MODALIDADE_PAGAMENTO" ? "DESCRICAO_MODALIDADE" : "DESCRICAO_" + coluna;
        combo->SetDataSource(fonte);
        combo->SetDataField(coluna);
        break;
      }
      case TipoControle::Botao:
        form_.Add<TSpeedButton>(c.nome, pai);
        break;
      case TipoControle::Texto: {
        TDBText* texto = form_.Add<TDBText>(c.nome, pai);
        texto->SetDataSource(fonte);
        texto->SetDataField(c.coluna);
        break;
      }
      case TipoControle::Memo: {
        TDBMemo* memo = form_.Add<TDBMemo>(c.nome, pai);
        memo->SetDataSource(fonte);
        memo->SetDataField(c.coluna);
        break;
      }
    }
    rotulo();
  }
}

TWinControl* TPaginaBanco::ControleForma() const {
  return comboForma_ != nullptr ? static_cast<TWinControl*>(comboForma_) : lookupForma_;
}

int TPaginaBanco::PosicaoForma() const {
  if (comboForma_ == nullptr) return -1;
  const int posicao = comboForma_->ItemIndex();
  return posicao < static_cast<int>(dados_.formas.size()) ? posicao : -1;
}

std::string TPaginaBanco::CodigoForma() const {
  const int posicao = PosicaoForma();
  return posicao < 0 ? std::string() : dados_.formas[static_cast<size_t>(posicao)].codigo;
}

bool TPaginaBanco::Conta(const char* nome) const {
  if (nome == nullptr) return false;
  if (auto* aba = Controle<TTabSheet>(nome)) return aba->TabVisible;
  auto* controle = Controle<TControl>(nome);
  return controle != nullptr && controle->Visible;
}

void TPaginaBanco::Liga() {
  if (comboForma_ != nullptr) {
    comboForma_->OnChange = [this](TObject*) {
      data::DataSet& linha = Linha();
      if (EmEdicao(linha) && linha.FieldByName("DESCRICAO_MODALIDADE").AsString() != comboForma_->Text())
        linha.FieldByName("DESCRICAO_MODALIDADE").SetValue(Variant(comboForma_->Text()));
      if (dados_.aoMudarForma) dados_.aoMudarForma(*this);
      if (dados_.layoutNaMudanca) form_.AjustaLayoutModalidade();
    };
    if (dados_.formaEditavel) {
      comboForma_->OnKeyDown = [](TObject*, Word& key, TShiftState) { key = 0; };
      comboForma_->OnKeyPress = [](TObject*, char& key) { key = 0; };
    }
  } else {
    lookupForma_->OnChange = [this](TObject*) {
      data::DataSet& linha = Linha();
      if (EmEdicao(linha) && linha.FieldByName("DESCRICAO_MODALIDADE").AsString() != lookupForma_->Text())
        linha.FieldByName("DESCRICAO_MODALIDADE").SetValue(Variant(lookupForma_->Text()));
      if (dados_.aoMudarForma) dados_.aoMudarForma(*this);
      form_.AjustaLayoutModalidade();
    };
  }
  if (dados_.tabCredito != nullptr) {
    edtBancoCredito_->OnExit = [this](TObject*) { BancoCreditoExit(); };
    btnBancoCredito_->OnClick = [this](TObject*) { PesquisaBanco(edtBancoCredito_); };
    LigaF3(edtBancoCredito_, btnBancoCredito_);
  }
  if (dados_.tabBoleto != nullptr) LigaBoleto();
  if (dados_.liga) dados_.liga(*this);
}

void TPaginaBanco::LigaBoleto() {
  edtBancoBoleto_->OnExit = [this](TObject*) { BancoBoletoExit(); };
  btnBancoBoleto_->OnClick = [this](TObject*) { PesquisaBanco(edtBancoBoleto_); };
  edtBancoBoleto_->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3 && edtBancoBoleto_->Enabled) btnBancoBoleto_->Click();
  };
  edtTipoCodBar_->OnExit = [this](TObject*) { TipoCodBarExit(); };
  btnTipoCodBar_->OnClick = [this](TObject*) { PesquisaTipoCodBar(); };
  edtTipoCodBar_->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3 && edtTipoCodBar_->Enabled) btnTipoCodBar_->Click();
  };
  edtCodBar_->OnExit = [this](TObject*) { CodBarExit(); };
  edtCodBar_->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_RETURN) CodBarEnter();
  };
  rgTipoLayout_->OnClick = [this](TObject*) { TipoLayoutClick(); };
}

void TPaginaBanco::MostraSoSubPagina(TTabSheet* pagina) {
  for (int i = 0; i < subPaginas_->PageCount(); ++i) subPaginas_->Pages(i)->TabVisible = subPaginas_->Pages(i) == pagina;
  subPaginas_->SetActivePage(pagina);
}

void TPaginaBanco::AjustaLayout() {
  data::DataSet& linha = Linha();
  if (!linha.Active()) return;
  const std::string codigo = linha.FieldByName("MODALIDADE_PAGAMENTO").AsString();
  for (const LinhaLayout& regra : dados_.layout) {
    if (!Em(codigo, regra.codigos)) continue;
    if (regra.subPagina != nullptr) {
      TTabSheet* pagina = Controle<TTabSheet>(regra.subPagina);
      MostraSoSubPagina(pagina);
      if (regra.subPagina == std::string(dados_.tabBoleto)) form_.Boleto().CarregaCamposBoleto();
    }
    if (regra.favorecido != 0) pnlFavorecido_->Visible = regra.favorecido > 0;
    if (regra.dadosFavorecido != 0) pnlDadosFavorecido_->Visible = regra.dadosFavorecido > 0;
    if (regra.ajustaTributos)
      for (const PainelTributo& painel : dados_.paineisTributo)
        paineis_.at(painel.papel)->Visible = Em(painel.papel, regra.paineis);
    if (regra.rotuloExercicio != nullptr)
      for (const PainelTributo& painel : dados_.paineisTributo)
        if (std::string(painel.papel) == "exercicio" && !painel.campos.empty())
          if (TLabel* rotulo = Controle<TLabel>((std::string("lbl_") + painel.campos.front().nome).c_str()))
            rotulo->Caption = regra.rotuloExercicio;
    break;
  }
  if (dados_.depoisDoLayout) dados_.depoisDoLayout(*this, codigo);
}

void TPaginaBanco::AoMostrar() {
  for (const std::string& nome : dados_.radiosFonteNormal)
    if (TControl* radio = Controle<TControl>(nome.c_str())) radio->Font.Style = {};
}

void TPaginaBanco::LimpaCodigoBarra() {
  if (edtCodBar_ != nullptr) {
    edtCodBar_->SetText("");
    rgTipoLayout_->SetItemIndex(0);
  }
  // The bills sub-page's choice too: the next payable starts from the barcode again.
  if (contas_) contas_->VoltaCodigoBarra();
}

// --- families ---

void TPaginaBanco::BancoCreditoExit() { BancoCreditoExit(edtBancoCredito_); }

void TPaginaBanco::BancoCreditoExit(TDBEdit* edit) {
  data::DataSet& linha = Linha();
  if (!linha.Active()) return;
  data::Field& codigo = linha.FieldByName("CODIGO_BANCO_FORNECEDOR");
  const SaidaBancoCredito saida = dados_.saidaBancoCredito;
  const auto nomeia = [&linha](const Variant& valor) {
    const Variant nome = BuscaValor("korva_fin.banco", "NOME", "CODIGO_BANCO", "", valor);
    Escreve(linha, "BANCO_CREDITO", Variant(nome.IsNull() ? std::string() : nome.AsString()));
  };
  switch (saida) {
    case SaidaBancoCredito::Sempre:
    case SaidaBancoCredito::SoComCodigo:
      if (saida == SaidaBancoCredito::SoComCodigo && NumeroOuZero(codigo.Value()) == 0) return;
      try {
        nomeia(Variant(NumeroOuZero(codigo.Value())));
      } catch (const Exception&) {
        // The bank's name stays as it was; the code is still the row's.
      }
      return;
    case SaidaBancoCredito::Obrigatorio: {
      if (Trim(edit->Text()).empty()) return;
      const Variant nome = BuscaValor("korva_fin.banco", "NOME", "CODIGO_BANCO", "", codigo.Value());
      if (nome.IsNullOrEmpty()) {
        MessageDlg("Banco do Fornecedor não Localizado! Por favor, verifique!", mtError, {mbOK});
        Escreve(linha, "BANCO_CREDITO", Variant());
        FocaEAbandona(edit);
      }
      Escreve(linha, "BANCO_CREDITO", nome);
      return;
    }
    default:
      break;
  }
  if (Vazio(codigo)) {
    if (saida != SaidaBancoCredito::BancoDoBrasil) Escreve(linha, "BANCO_CREDITO", Variant());
  } else {
    nomeia(codigo.Value());
    if (saida == SaidaBancoCredito::BancoDoBrasil && Trim(codigo.AsString()) == "1")
      Escreve(linha, "CODIGO_COMPENSACAO", Variant());
  }
  if (saida == SaidaBancoCredito::Encontrado && !Vazio(codigo) && Vazio(linha.FieldByName("BANCO_CREDITO")))
    Erro("Banco não encontrado. Verifique!", edit);
}

void TPaginaBanco::BancoBoletoExit() {
  data::DataSet& linha = Linha();
  if (!linha.Active()) return;
  data::Field& codigo = linha.FieldByName("CODIGO_BANCO_FORNECEDOR");
  const auto nomeia = [this, &codigo] {
    const Variant nome = BuscaValor("korva_fin.banco", "Nome", "Codigo_Banco", "", codigo.Value());
    lblBancoBoleto_->Caption = nome.IsNull() ? std::string() : nome.AsString();
  };
  if (dados_.errosBanco) {
    nomeia();
  } else {
    try {
      nomeia();
    } catch (const Exception&) {
      // A bank that cannot be named keeps the label's text; the type is still chosen below.
    }
  }
  if (dados_.bancoBoletoObrigatorio && !Vazio(codigo) && lblBancoBoleto_->Caption.empty()) {
    MessageDlg("Banco não encontrado. Verifique!", mtError, {mbOK});
    if (edtBancoBoleto_->CanFocus()) edtBancoBoleto_->SetFocus();
  }
  const double banco = NumeroOuZero(codigo.Value());
  const bool novoBanco = !Trim(edtBancoBoleto_->Text()).empty() && banco != form_.NovoCodBanco;
  if (!novoBanco) {
    if (!Vazio(linha.FieldByName("ID_TIPO_CODBAR"))) TipoCodBarExit();
    return;
  }
  const Variant padrao = ValorSQL(
      "SELECT /*PRG #6018 */ id_tipo_codbar FROM korva_fin.tipo_codbar WHERE codigo_banco = :banco "
      "AND codigo_barra_padrao = 1 ORDER BY id_tipo_codbar",
      {{"banco", codigo.Value()}});
  form_.NovoCodBanco = banco;
  if (NumeroOuZero(padrao) > 0) Escreve(linha, "ID_TIPO_CODBAR", padrao);
  TipoCodBarExit();
}

void TPaginaBanco::TipoCodBarExit() {
  data::DataSet& linha = Linha();
  if (!linha.Active()) return;
  data::Field& banco = linha.FieldByName("CODIGO_BANCO_FORNECEDOR");
  if (Vazio(banco)) {
    MessageBox("Informe o banco do fornecedor/pagamento para continuar!", ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    FocaEAbandona(edtBancoBoleto_);
  }
  const auto nomeia = [this, &linha, &banco] {
    const Variant descricao = BuscaValor("korva_fin.Tipo_CodBar", "descricao", "Id_Tipo_CodBar",
                                         "Codigo_Banco = " + FormatFloat("0", NumeroOuZero(banco.Value())),
                                         linha.FieldByName("ID_TIPO_CODBAR").Value());
    lblTipoCodBar_->Caption = descricao.IsNull() ? std::string() : descricao.AsString();
  };
  if (dados_.errosBanco) {
    nomeia();
  } else {
    try {
      nomeia();
    } catch (const Exception&) {
      // The label keeps its text; the grid is still rebuilt.
    }
  }
  form_.Boleto().CarregaCamposBoleto();
}

void TPaginaBanco::PesquisaBanco(TDBEdit* edit) {
  if (edit->CanFocus()) edit->SetFocus();
  RecebePesquisa(edit, EscolheBanco());
}

Variant TPaginaBanco::EscolheBanco() { return PesquisaGlobal(kSqlPesquisaBanco, 2, true); }

void TPaginaBanco::PesquisaTipoCodBar() {
  if (edtTipoCodBar_->CanFocus()) edtTipoCodBar_->SetFocus();
  data::DataSet& linha = Linha();
  const data::Field& banco = linha.FieldByName("CODIGO_BANCO_FORNECEDOR");
  if (Vazio(banco)) FocaEAbandona(edtBancoBoleto_);
  RecebePesquisa(edtTipoCodBar_,
                 PesquisaGlobal("SELECT /*PRG #6018 */ descricao \"Descrição\", id_tipo_codbar \"Código\"\n"
                                "  FROM korva_fin.tipo_codbar\n"
                                " WHERE Codigo_Banco = :banco AND descricao LIKE :wordsearch ESCAPE '\\'",
                                2, true, {{"banco", banco.Value()}}));
}

bool TPaginaBanco::PagaBoleto(const std::string& modalidade) const {
  return Em(modalidade, dados_.tiposChecados) && !CodigoEm(modalidade, {"11", "13", "19", "28"});
}

void TPaginaBanco::CodBarExit() {
  const std::string texto = edtCodBar_->Text();
  if (dados_.exigeBanco && Trim(edtBancoBoleto_->Text()).empty() && !texto.empty()) {
    MessageBox("Informe o banco do fornecedor/pagamento para continuar!", ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    FocaEAbandona(edtBancoBoleto_);
  }
  const bool linhaDigitavel = rgTipoLayout_->ItemIndex() == 1;
  if (Em(Linha().FieldByName("MODALIDADE_PAGAMENTO").AsString(), dados_.tiposChecados) && !texto.empty()) {
    if (linhaDigitavel) {
      if (Length(texto) >= 48) Erro("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!", edtCodBar_);
      if (!ValidaLinhaDigitavel(texto))
        Erro("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!", edtCodBar_);
    } else {
      if (Length(texto) > 44) Erro("Atenção! Quantidade de dígitos do Código de Barra Incorreta!", edtCodBar_);
      if (!ValidaCodigoBarras(texto))
        Erro("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!", edtCodBar_);
    }
  }
  if (dados_.depoisDaChecagem) dados_.depoisDaChecagem(*this);
  // Leaving the box takes the code as Enter does: a typed line always, a bar code once the row
  // names the bar-code type that splits it, so that a bar code left by Tab or by a click is in the
  // row as one left by Enter before "Grava" checks it (a bar code with no type yet waits for it).
  if (linhaDigitavel || !Vazio(Linha().FieldByName("ID_TIPO_CODBAR"))) CodBarEnter();
}

void TPaginaBanco::CodBarEnter() {
  if (dados_.aparaCodBar) edtCodBar_->SetText(Trim(edtCodBar_->Text()));
  const std::string texto = edtCodBar_->Text();
  if (!texto.empty() && texto != "!") form_.SetarCodBarraBoleto();
}

void TPaginaBanco::TipoLayoutClick() {
  if (rgTipoLayout_->ItemIndex() >= 0) lblCodBar_->Caption = rgTipoLayout_->Items[rgTipoLayout_->ItemIndex()];
  if (dados_.tipoLayoutClick) {
    dados_.tipoLayoutClick(*this);
    return;
  }
  form_.Boleto().CarregaCamposBoleto();
}

void TPaginaBanco::FgtsChange() {
  data::DataSet& linha = Linha();
  if (!EmEdicao(linha)) return;
  if (linha.State() == data::dsInsert && Trim(linha.FieldByName("PAGAMENTO_FGTS").AsString()) == "1")
    linha.FieldByName("TIPO_CONTRIBUINTE").SetValue(Variant("2"));
  form_.AjustaLayoutModalidade();
}

void FavorecidoExit(data::DataSet& linha) {
  if (Vazio(linha.FieldByName("RAZAO_SOCIAL_FAVORECIDO"))) return;
  Escreve(linha, "TIPO_PESSOA_FAVORECIDO", Variant("F"));
}

void PesquisaCodigoPagamento(TDBEdit* edit) {
  RecebePesquisa(edit, PesquisaGlobal("SELECT /*PRG #6018 */ codigo \"Código\", SUBSTR(descricao, 1, 250) \"Descrição\"\n"
                                      "  FROM korva_rh.parametro_pagamento_inss\n"
                                      " WHERE descricao LIKE :wordsearch ESCAPE '\\'",
                                      1, true));
}

void CodigoPagamentoExit(data::DataSet& linha) {
  const data::Field& codigo = linha.FieldByName("CODIGO_PARAMETRO_PAG_INSS");
  if (Vazio(codigo) || NumeroOuZero(codigo.Value()) == 0) return;
  try {
    data::Query q;
    q.SQL.SetText(
        "SELECT /*PRG #6018 */ ID_PARAMETRO_PAGAMENTO_INSS, DESCRICAO   FROM KORVA_RH.PARAMETRO_PAGAMENTO_INSS  "
        "WHERE CODIGO = :CODIGO_PARAMETRO_PAG_INSS");
    q.ParamByName("CODIGO_PARAMETRO_PAG_INSS").SetAsInteger(static_cast<int>(NumeroOuZero(codigo.Value())));
    q.Open();
    if (q.IsEmpty()) {
      MessageDlg("Atenção! \rCódigo de Pagamento não localizado!", mtError, {mbOK});
      Escreve(linha, "ID_PARAMETRO_PAGAMENTO_INSS", Variant());
      Escreve(linha, "DESCRICAO_PARAMETRO_PAG_INSS", Variant());
      return;
    }
    Escreve(linha, "ID_PARAMETRO_PAGAMENTO_INSS", q.FieldByName("ID_PARAMETRO_PAGAMENTO_INSS").Value());
    Escreve(linha, "DESCRICAO_PARAMETRO_PAG_INSS", q.FieldByName("DESCRICAO").Value());
  } catch (const Exception&) {
    // A database error leaves the code's id and description as they were.
  }
}

const std::vector<ItemRadio>& ItensTipoServicoTributo() {
  static const std::vector<ItemRadio> itens = {
      {"Consulta de Tributos a pagar", "14"},
      {"Pagamento de Contas, Tributos e Impostos", "22"},
      {"Pagamento Benefícios", "90"},
      {"Pagamentos Diversos", "98"},
  };
  return itens;
}

const std::vector<ItemRadio>& ItensTipoContribuinte(bool cnpjDois) {
  static const std::vector<ItemRadio> cnpjUm = {{"CNPJ", "1"}, {"CPF", "2"},         {"NIT / PIS / PASEP", "3"},
                                                {"CEI", "4"},  {"NB", "6"},          {"Nº do Título", "7"},
                                                {"DEBCAD", "8"}, {"REFERÊNCIA", "9"}};
  static const std::vector<ItemRadio> cnpjDoisItens = {{"CNPJ", "2"}, {"CPF", "1"},         {"NIT / PIS / PASEP", "3"},
                                                       {"CEI", "4"},  {"NB", "6"},          {"Nº do Título", "7"},
                                                       {"DEBCAD", "8"}, {"REFERÊNCIA", "9"}};
  return cnpjDois ? cnpjDoisItens : cnpjUm;
}

const std::vector<ItemRadio>& ItensFinalidadePix() {
  static const std::vector<ItemRadio> itens = {{" Crédito em Conta", "01"},
                                               {"Pagamento de Aluguel/Condomínio", "02"},
                                               {"Pagamento de Duplicata/Títulos", "03"},
                                               {"Pagamento de Dividendos", "04"},
                                               {"Pagamento de Mensalidade Escolar", "05"},
                                               {"Pagamento de Salários", "06"},
                                               {"Pagamento a Fornecedores", "07"},
                                               {"Operações de Câmbios/Fundos/Bolsa de Valores", "08"},
                                               {"Repasse de Arrecadação/Pagamento de Tributos", "09"},
                                               {"Transferência Internacional em Real", "10"},
                                               {"DOC para Poupança", "11"},
                                               {"DOC para Depósito Judicial", "12"},
                                               {"Outros", "13"},
                                               {"Pagamento de bolsa auxílio", "16"},
                                               {"Remuneração à cooperado", "17"},
                                               {"Pagamento de honorários", "18"},
                                               {"Pagamento de prebenda (Remuneração a padres e sacerdotes)", "19"}};
  return itens;
}

const std::vector<ItemRadio>& ItensParcelaIpva(bool dpvat) {
  static const std::vector<ItemRadio> parcelas = {
      {"Pagamento de DPVAT", "0"}, {"Parcela Única com Desconto", "1"}, {"Parcela Única sem Desconto", "2"},
      {"Parcela Nº 1", "3"},       {"Parcela Nº 2", "4"},               {"Parcela Nº 3", "5"},
      {"Parcela Nº 4", "6"},       {"Parcela Nº 5", "7"},               {"Parcela Nº 6", "8"}};
  static const std::vector<ItemRadio> semDpvat(parcelas.begin() + 1, parcelas.end());
  return dpvat ? parcelas : semDpvat;
}

std::vector<LinhaLayout> LayoutTributosComHonorario(const char* aba) {
  return {
      {{"16"}, aba, +1, -1, true, {"exercicio", "outras", "codpag", "servico", "referencia"}, "Exercício (DDMMAAAA)"},
      {{"17"}, aba, +1, -1, true, {"exercicio", "outras", "servico"}, "Exercício (MMAAAA)"},
      {{"18"}, aba, +1, -1, true, {"exercicio", "receita", "outras", "servico"}, "Exercício (DDMMAAAA)"},
      {{"22"}, aba, +1, -1, true, {"exercicio", "parcela", "ie", "divida", "honorario", "servico"}, "Exercício (MMAAAA)"},
  };
}

void Habilita(TPaginaBanco& pagina, std::initializer_list<const char*> nomes, bool habilitado) {
  for (const char* nome : nomes)
    if (TControl* controle = pagina.Controle<TControl>(nome)) controle->Enabled = habilitado;
}

void LayoutFgtsBoleto(TPaginaBanco& p) {
  data::DataSet& linha = p.Linha();
  const bool fgts = Trim(linha.FieldByName("PAGAMENTO_FGTS").AsString()) == "1";
  p.Controle<TTabSheet>(p.Dados().tabTributo)->TabVisible = fgts;
  if (fgts) {
    for (const PainelTributo& painel : p.Dados().paineisTributo)
      p.Painel(painel.papel)->Visible = std::string(painel.papel) == "fgts";
  } else if (EmEdicao(linha) && linha.FieldByName("FINALIDADE_DOC").AsString() != "98") {
    linha.FieldByName("FINALIDADE_DOC").SetValue(Variant("98"));
  }
}

std::string RotuloExercicioEntreAspas(const char* formato) { return std::string("Exercício (\"") + formato + "\")"; }

const std::vector<const DadosPaginaBanco*>& PaginasDeBanco() {
  static const std::vector<const DadosPaginaBanco*> paginas = {&PaginaBradescoPagFor(), &PaginaHsbc(),
                                                               &PaginaBancoDoBrasil(), &PaginaBancoReal(),
                                                               &PaginaUnibanco(),      &PaginaCitibank(),
                                                               &PaginaSicoob(),        &PaginaBanrisul(),
                                                               &PaginaSafra(),         &PaginaSofisa(),
                                                               &PaginaItau(),          &PaginaSantander(),
                                                               &PaginaBradescoCnab240()};
  return paginas;
}

}  // namespace korva::finance
