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

// Writes a column of the row, putting it in edit first when it is only browsed.
void Escreve(data::DataSet& linha, const char* coluna, const Variant& valor) {
  if (!EmEdicao(linha)) linha.Edit();
  linha.FieldByName(coluna).SetValue(valor);
}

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
    " WHERE Nome LIKE :wordsearch";

}  // namespace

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

void TPaginaBanco::Constroi() {
  data::DataSource* fonte = form_.Fonte();
  aba_ = form_.Add<TTabSheet>(dados_.aba, &bancos_);
  aba_->Caption = dados_.caption;
  aba_->Font.Style = {fsBold};
  comboForma_ = form_.Add<TDBComboBox>(dados_.comboForma, aba_);
  comboForma_->Style = csDropDownList;
  for (const FormaLancamento& forma : dados_.formas) comboForma_->Items.Add(forma.texto);
  comboForma_->SetDataSource(fonte);
  comboForma_->SetDataField("DESCRICAO_MODALIDADE");
  TDBEdit* valor = form_.Add<TDBEdit>(dados_.edtValor, aba_);
  valor->SetDataSource(fonte);
  valor->SetDataField("VALOR");

  pnlFavorecido_ = form_.Add<TPanel>(dados_.pnlFavorecido, aba_);
  TDBEdit* favorecido = form_.Add<TDBEdit>(dados_.edtFavorecido, pnlFavorecido_);
  favorecido->SetDataSource(fonte);
  favorecido->SetDataField("RAZAO_SOCIAL_FAVORECIDO");
  favorecido->CharCase = ecUpperCase;
  pnlDadosFavorecido_ = form_.Add<TPanel>(dados_.pnlDadosFavorecido, pnlFavorecido_);
  TDBRadioGroup* pessoa = form_.Add<TDBRadioGroup>(dados_.rgTipoPessoa, pnlDadosFavorecido_);
  pessoa->Caption = "CNPJ/CPF";
  pessoa->Items.Add("Física ");
  pessoa->Items.Add("Jurídica");
  pessoa->Values.Add("F");
  pessoa->Values.Add("J");
  pessoa->SetDataSource(fonte);
  pessoa->SetDataField("TIPO_PESSOA_FAVORECIDO");
  TDBEdit* documento = form_.Add<TDBEdit>(dados_.edtCnpjCpf, pnlDadosFavorecido_);
  documento->SetDataSource(fonte);
  documento->SetDataField("CNPJ_CPF_FAVORECIDO");

  subPaginas_ = form_.Add<TPageControl>(dados_.pageControl, aba_);
  ConstroiCredito();
  ConstroiBoleto();
  ConstroiTributo();
}

namespace {

TDBEdit* CampoDados(TForm& form, data::DataSource* fonte, TWinControl* pai, const CampoPagina& campo) {
  if (campo.rotulo != nullptr && *campo.rotulo != '\0') {
    TLabel* rotulo = form.Add<TLabel>(std::string("lbl_") + campo.nome, pai);
    rotulo->Caption = campo.rotulo;
  }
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
  CampoDados(form_, fonte, credito, {dados_.edtAgencia, "Agência do Fornecedor", "CODIGO_AGENCIA_FORNECEDOR"})->MaxLength = 5;
  CampoDados(form_, fonte, credito, {dados_.edtDigitoAgencia, "Dígito", "DIGITO_AGENCIA_FORNECEDOR"});
  CampoDados(form_, fonte, credito, {dados_.edtConta, "C/C Fornecedor", "CONTA_CORRENTE_FORNECEDOR"});
  CampoDados(form_, fonte, credito, {dados_.edtDigitoConta, "Dígito", "DIGITO_CONTA_FORNECEDOR"});
  RadioDados(form_, fonte, credito, dados_.rgCamara, "CODIGO_COMPENSACAO", dados_.itensCamara, "Câmara de Compensação");
  TPanel* servico = form_.Add<TPanel>(dados_.pnlTipoServico, credito);
  RadioDados(form_, fonte, servico, dados_.rgTipoServico, "FINALIDADE_DOC", dados_.itensTipoServico,
             "Tipo do Serviço / Tipo do Pagamento");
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
  RadioDados(form_, fonte, boleto, dados_.rgTipoServicoBoleto, "FINALIDADE_DOC", dados_.itensTipoServicoBoleto,
             "Tipo do Serviço / Tipo do Pagamento");
  TDBCheckBox* fgts = form_.Add<TDBCheckBox>(dados_.ckFgts, boleto);
  fgts->Caption = "Pagamento de FGTS";
  fgts->SetValueChecked("1");
  fgts->SetValueUnchecked("0");
  fgts->SetDataSource(fonte);
  fgts->SetDataField("PAGAMENTO_FGTS");
  fgts->OnClick = [this](TObject*) { FgtsChange(); };
  TDBGrid* grade = form_.Add<TDBGrid>(dados_.gridBoleto, boleto);
  grade->SetDataSource(&form_.Boleto().DS_Grid);
  TDBEdit* valor = form_.Add<TDBEdit>(dados_.edtCampoBoleto, boleto);
  valor->SetDataSource(&form_.Boleto().DS_Grid);
  valor->SetDataField("VALOR_CAMPO");
  valor->OnExit = [this](TObject*) { form_.SetaValorCampoBoleto(false); };
  TPanel* lampada = form_.Add<TPanel>(dados_.lampada, boleto);
  lampada->Color = clGreen;
  TLabel* rotulo = form_.Add<TLabel>(dados_.rotuloLampada, boleto);
  rotulo->Caption = "Leitor CodBar";
}

void TPaginaBanco::ConstroiTributo() {
  data::DataSource* fonte = form_.Fonte();
  TTabSheet* tributo = form_.Add<TTabSheet>(dados_.tabTributo, subPaginas_);
  tributo->Caption = dados_.captionTributo;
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

void TPaginaBanco::Liga() {
  comboForma_->OnChange = [this](TObject*) {
    data::DataSet& linha = Linha();
    if (EmEdicao(linha) && linha.FieldByName("DESCRICAO_MODALIDADE").AsString() != comboForma_->Text())
      linha.FieldByName("DESCRICAO_MODALIDADE").SetValue(Variant(comboForma_->Text()));
    if (dados_.aoMudarForma) dados_.aoMudarForma(*this);
    form_.AjustaLayoutModalidade();
  };
  edtBancoCredito_->OnExit = [this](TObject*) { BancoCreditoExit(); };
  btnBancoCredito_->OnClick = [this](TObject*) { PesquisaBanco(edtBancoCredito_); };
  LigaF3(edtBancoCredito_, btnBancoCredito_);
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
  edtCodBar_->SetText("");
  rgTipoLayout_->SetItemIndex(0);
}

// --- families ---

void TPaginaBanco::BancoCreditoExit() {
  data::DataSet& linha = Linha();
  if (!linha.Active()) return;
  data::Field& codigo = linha.FieldByName("CODIGO_BANCO_FORNECEDOR");
  if (Vazio(codigo)) {
    if (dados_.saidaBancoCredito == SaidaBancoCredito::NomeOuVazio) Escreve(linha, "BANCO_CREDITO", Variant());
    return;
  }
  const Variant nome = BuscaValor("korva_fin.banco", "NOME", "CODIGO_BANCO", "", codigo.Value());
  Escreve(linha, "BANCO_CREDITO", Variant(nome.IsNull() ? std::string() : nome.AsString()));
  if (dados_.saidaBancoCredito == SaidaBancoCredito::BancoDoBrasil && Trim(codigo.AsString()) == "1")
    Escreve(linha, "CODIGO_COMPENSACAO", Variant());
}

void TPaginaBanco::BancoBoletoExit() {
  data::DataSet& linha = Linha();
  if (!linha.Active()) return;
  data::Field& codigo = linha.FieldByName("CODIGO_BANCO_FORNECEDOR");
  try {
    const Variant nome = BuscaValor("korva_fin.banco", "Nome", "Codigo_Banco", "", codigo.Value());
    lblBancoBoleto_->Caption = nome.IsNull() ? std::string() : nome.AsString();
  } catch (const Exception&) {
    // A bank that cannot be named keeps the label's text; the type is still chosen below.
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
  try {
    const Variant descricao = BuscaValor("korva_fin.Tipo_CodBar", "descricao", "Id_Tipo_CodBar",
                                         "Codigo_Banco = " + FormatFloat("0", NumeroOuZero(banco.Value())),
                                         linha.FieldByName("ID_TIPO_CODBAR").Value());
    lblTipoCodBar_->Caption = descricao.IsNull() ? std::string() : descricao.AsString();
  } catch (const Exception&) {
    // The label keeps its text; the grid is still rebuilt.
  }
  form_.Boleto().CarregaCamposBoleto();
}

void TPaginaBanco::PesquisaBanco(TDBEdit* edit) {
  if (edit->CanFocus()) edit->SetFocus();
  RecebePesquisa(edit, PesquisaGlobal(kSqlPesquisaBanco, 2, true));
}

void TPaginaBanco::PesquisaTipoCodBar() {
  if (edtTipoCodBar_->CanFocus()) edtTipoCodBar_->SetFocus();
  data::DataSet& linha = Linha();
  const data::Field& banco = linha.FieldByName("CODIGO_BANCO_FORNECEDOR");
  if (Vazio(banco)) FocaEAbandona(edtBancoBoleto_);
  RecebePesquisa(edtTipoCodBar_,
                 PesquisaGlobal("SELECT /*PRG #6018 */ descricao \"Descrição\", id_tipo_codbar \"Código\"\n"
                                "  FROM korva_fin.tipo_codbar\n"
                                " WHERE Codigo_Banco = :banco AND descricao LIKE :wordsearch",
                                2, true, {{"banco", banco.Value()}}));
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
  if (linhaDigitavel) CodBarEnter();
}

void TPaginaBanco::CodBarEnter() {
  const std::string texto = edtCodBar_->Text();
  if (!texto.empty() && texto != "!") form_.SetarCodBarraBoleto();
}

void TPaginaBanco::TipoLayoutClick() {
  if (rgTipoLayout_->ItemIndex() >= 0) lblCodBar_->Caption = rgTipoLayout_->Items[rgTipoLayout_->ItemIndex()];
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
                                      " WHERE descricao LIKE :wordsearch",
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

const std::vector<const DadosPaginaBanco*>& PaginasDeBanco() {
  static const std::vector<const DadosPaginaBanco*> paginas = {&PaginaBancoDoBrasil()};
  return paginas;
}

}  // namespace korva::finance
