#include "edoc/dialogs/inutilizacao.h"

#include "edoc/manager/edoc_form.h"
#include "edoc/service/texto_leiaute.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/net/url_encoder.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::edoc {

TF_Inutilizacao_eDoc* F_Inutilizacao_eDoc = nullptr;
TF_Inutilizacao_CTe* F_Inutilizacao_CTe = nullptr;

namespace {

constexpr int kMinimoMotivo = 15;

// The carriers allowed to issue transport documents.
constexpr const char* kSqlEmitentes =
    "SELECT e.codigo_entidade \"Emitente\", e.razao_social \"Razão Social\", e.id_entidade\n"
    "  FROM korva_ven.entidade e, korva_ven.transportadora t\n"
    " WHERE t.id_entidade = e.id_entidade\n"
    "   AND t.gerar_conhecimento_transporte = 1\n"
    " ORDER BY e.razao_social";

std::string SemAte(const std::string& texto, char separador) {
  const size_t posicao = texto.find(separador);
  return posicao == std::string::npos ? texto : texto.substr(posicao + 1);
}

bool Contem(const std::string& texto, const std::string& trecho) { return texto.find(trecho) != std::string::npos; }

bool Numero(const std::string& texto) {
  const std::string limpo = Trim(texto);
  return !limpo.empty() && limpo.find_first_not_of("0123456789") == std::string::npos;
}

double Valor(const std::string& texto) { return Numero(texto) ? StrToFloat(Trim(texto)) : 0; }

std::unique_ptr<data::Query> Consulta(const std::string& sql,
                                      const std::vector<std::pair<std::string, Variant>>& valores) {
  auto query = std::make_unique<data::Query>();
  query->SQL.SetText(sql);
  for (const auto& [nome, valor] : valores) query->ParamByName(nome).SetValue(valor);
  query->Open();
  return query;
}

// The database's two-digit year, as a number (5 for 2005).
int AnoServidor() { return Consulta("SELECT TO_NUMBER(TO_CHAR(SYSDATE, 'YY')) ano FROM dual", {})->Fields(0).AsInteger(); }

}  // namespace

void validaExceptionInutilizacao(const std::string& retorno) {
  const std::string maiusculas = UpperCase(retorno);
  const bool recusada = !Contem(retorno, "|102|") || Contem(retorno, "EXCEPTION") || Contem(maiusculas, "REJEICAO") ||
                        Contem(maiusculas, UpperCase("Rejeição"));
  if (!recusada) return;
  throw Exception(SemAte(SemAte(retorno, ','), ','));
}

TRetornoInutilizacao lerRetornoInutilizacao(const std::string& retorno, bool cte) {
  std::string texto = Trim(retorno);
  for (char& c : texto)
    if (c == '|' || c == ';') c = ' ';
  TRetornoInutilizacao lido;
  const size_t branco = texto.find(' ');
  lido.protocolo = branco == std::string::npos ? texto : texto.substr(0, branco);
  const std::string resto = branco == std::string::npos ? std::string() : texto.substr(branco + 1);
  lido.mensagem = SemAte(resto, cte ? ' ' : ',');
  return lido;
}

TInutilizacaoBase::TInutilizacaoBase(TComponent* owner, const std::string& caption) : TF_DetailGrid5(owner) {
  Caption = caption;
  B_Novo->Visible = false;
  Novo1->Visible = false;
  siLang_F_DetailGrid5.AddCaption("B_Grava", {"&Inutilizar", "&Inutilizar", "&Void"});
  B_Grava->Caption = "&Inutilizar";
  PanelEdicao = Add<TPanel>("PanelEdicao");
  Add<TLabel>("lblSerie", PanelEdicao)->Caption = "Série";
  edtSerie = Add<TEdit>("edtSerie", PanelEdicao);
  Add<TLabel>("lblFaixaInicial", PanelEdicao)->Caption = "Faixa Inicial";
  edtFaixaInicial = Add<TEdit>("edtFaixaInicial", PanelEdicao);
  Add<TLabel>("lblFaixaFinal", PanelEdicao)->Caption = "Faixa Final";
  edtFaixaFinal = Add<TEdit>("edtFaixaFinal", PanelEdicao);
  Add<TLabel>("lblMotivo", PanelEdicao)->Caption = "Motivo";
  edtMotivo = Add<TEdit>("edtMotivo", PanelEdicao);
  edtMotivo->MaxLength = 60;
  FirstTabField = edtSerie;
  Q_Inutilizacoes.Name = "Q_Inutilizacoes";
  DS_Inutilizacoes.SetDataSet(&Q_Inutilizacoes);
  cxGridInutilizacaoDBTV = Add<TGridView>("cxGridInutilizacaoDBTV");
  cxGridInutilizacaoDBTV->SetDataSource(&DS_Inutilizacoes);
  Coluna("cxColSerie", "SERIE", "Série");
  Coluna("cxColFaixaInicial", "NUMERO_INICIAL", "Faixa Inicial");
  Coluna("cxColFaixaFinal", "NUMERO_FINAL", "Faixa Final");
  Coluna("cxColMotivo", "MOTIVO", "Motivo");
  Coluna("cxColData", "DATA_CRIACAO", "Data");
  Coluna("cxColProtocolo", "NUMERO_PROTOCOLO", "Protocolo");
  Coluna("cxColUsuario", "USUARIO_CRIACAO", "Usuário");
}

TGridColumn* TInutilizacaoBase::Coluna(const char* nome, const char* campo, const char* titulo) {
  TGridColumn* coluna = Add<TGridColumn>(nome, cxGridInutilizacaoDBTV);
  coluna->FieldName = campo;
  coluna->Caption = titulo;
  coluna->Editing = false;
  return coluna;
}

void TInutilizacaoBase::limpaEdicao() {
  for (TEdit* edit : {edtSerie, edtFaixaInicial, edtFaixaFinal, edtMotivo}) edit->SetText("");
}

void TInutilizacaoBase::setarProtocolo(const std::string& numero_protocolo) { protocolo_ = numero_protocolo; }

void TInutilizacaoBase::setarRetorno(const std::string& retorno_edoc) { retorno_ = retorno_edoc; }

void TInutilizacaoBase::validaException(const std::string& retorno) { validaExceptionInutilizacao(retorno); }

void TInutilizacaoBase::validaRetornoInutilizacao(const std::string& retorno) {
  const TRetornoInutilizacao lido = lerRetornoInutilizacao(retorno, cte());
  setarProtocolo(lido.protocolo);
  setarRetorno(lido.mensagem);
  gravaRegistro(lido);
  MessageDlg(lido.mensagem, mtInformation, {mbOK});
  aposInutilizacao();
}

void TInutilizacaoBase::B_GravaClick(TObject* /*Sender*/) {
  try {
    inutiliza();
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& erro) {
    throw Exception(std::string("Problemas ao Inutilizar numeração!\r") + erro.what());
  }
}

void TInutilizacaoBase::inutiliza() {
  if (MessageDlg("Deseja realmente Inutilizar essa faixa de numeração?", mtConfirmation, mbYesNo) != mrYes) return;
  if (!Numero(edtFaixaInicial->Text())) {
    MessageDlg("O Campo faixa inicial deve ser preenchido!", mtError, {mbOK});
    Abort();
  }
  if (!Numero(edtFaixaFinal->Text())) {
    MessageDlg("O Campo faixa final deve ser preenchido!", mtError, {mbOK});
    Abort();
  }
  if (Trim(edtSerie->Text()).empty()) {
    MessageDlg("O Campo Série deve ser preenchido!", mtError, {mbOK});
    Abort();
  }
  validaEmitente();
  // The national layouts take numbers and series without leading zeros; a city's service notes
  // have series of their own.
  if (leiauteNacional()) {
    if (!NumeroDocumentoLeiaute(Trim(edtFaixaInicial->Text()))) {
      MessageDlg("A faixa inicial deve ser um número de 1 a 999999999, sem zeros à esquerda!", mtError, {mbOK});
      Abort();
    }
    if (!NumeroDocumentoLeiaute(Trim(edtFaixaFinal->Text()))) {
      MessageDlg("A faixa final deve ser um número de 1 a 999999999, sem zeros à esquerda!", mtError, {mbOK});
      Abort();
    }
    if (!SerieLeiaute(Trim(edtSerie->Text()))) {
      MessageDlg("A Série deve ser um número de 0 a 999, sem zeros à esquerda!", mtError, {mbOK});
      Abort();
    }
  }
  if (Valor(edtFaixaFinal->Text()) < Valor(edtFaixaInicial->Text())) {
    MessageDlg("O campo faixa inicial não pode ser maior que o campo faixa final!", mtWarning, {mbOK});
    Abort();
  }
  // The reason goes without the blanks at its ends, which the layout does not take there; its
  // edit holds at most 60 characters, within the layout's 255.
  const std::string motivo = Trim(edtMotivo->Text());
  if (Length(motivo) < kMinimoMotivo) {
    MessageDlg("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!", mtError, {mbOK});
    Abort();
  }
  if (const std::string recusado = CaractereForaDoLeiaute(motivo); !recusado.empty()) {
    MessageDlg("O Campo motivo não pode conter " + recusado + "!", mtError, {mbOK});
    Abort();
  }
  try {
    const std::string retorno = enviaRequisicao(AnoServidor());
    validaException(retorno);
    validaRetornoInutilizacao(retorno);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& erro) {
    MessageBox(std::string("Problemas ao inutilizar faixa de numeração!\r") + erro.what(), Caption,
               MB_OK + MB_ICONERROR);
    Abort();
  }
}

// --- NF-e and NFS-e ---

KORVA_REGISTER_FORM(TF_Inutilizacao_eDoc);

TF_Inutilizacao_eDoc::TF_Inutilizacao_eDoc(TComponent* owner) : TInutilizacaoBase(owner, "Inutilização") {
  F_Inutilizacao_eDoc = this;
  Add<TLabel>("lblOperacao", PanelEdicao)->Caption = "Operação";
  cbOperacao = Add<TComboBox>("cbOperacao", PanelEdicao);
  cbOperacao->Style = csDropDownList;
  cbOperacao->Items.Add("0 - Entrada");
  cbOperacao->Items.Add("1 - Saída");
  cbOperacao->SetItemIndex(1);
  // Typing in the box changes nothing; the mouse picks the operation.
  cbOperacao->OnKeyPress = [](TObject*, char& key) { key = 0; };
  Coluna("cxColOperacao", "INDICADOR_OPERACAO", "Operação");
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

TF_Inutilizacao_eDoc::~TF_Inutilizacao_eDoc() {
  if (F_Inutilizacao_eDoc == this) F_Inutilizacao_eDoc = nullptr;
}

void TF_Inutilizacao_eDoc::setarTipoInutilizacao(double pnota_servico_eletronica) {
  notaServico_ = pnota_servico_eletronica != 0;
}

int TF_Inutilizacao_eDoc::codigoEmpresa() const {
  if (auto* gerenciador = dynamic_cast<TF_eDoc*>(Owner())) {
    const int empresa = gerenciador->empresaAtiva();
    if (empresa != 0) return empresa;
  }
  const Variant empresa = EmpresaAtual();
  return empresa.IsNullOrEmpty() ? 0 : empresa.AsInteger();
}

void TF_Inutilizacao_eDoc::FormShow(TObject* /*Sender*/) {
  limpaEdicao();
  atualizaGrid();
}

void TF_Inutilizacao_eDoc::atualizaGrid() {
  Q_Inutilizacoes.Close();
  Q_Inutilizacoes.SQL.SetText(
      "SELECT i.serie, i.numero_inicial, i.numero_final, SUBSTR(i.motivo, 1, 250) motivo, i.data_criacao,\n"
      "       i.numero_protocolo, i.usuario_criacao, i.indicador_operacao\n"
      "  FROM korva_mat.inutilizacao_nfe i\n"
      " WHERE i.codigo_empresa = :codigo_empresa\n"
      "   AND i.numero_protocolo IS NOT NULL\n" +
      std::string(notaServico_ ? "   AND i.serie = (SELECT p.serie_nfse FROM korva_ven.parametros p\n"
                                 "                   WHERE p.codigo_empresa = :codigo_empresa)\n"
                               : "") +
      " ORDER BY i.id_inutilizacao_nfe DESC");
  Q_Inutilizacoes.ParamByName("codigo_empresa").SetAsInteger(codigoEmpresa());
  Q_Inutilizacoes.Open();
}

std::string TF_Inutilizacao_eDoc::enviaRequisicao(int ano) {
  edoc.ConfigurarParametrosEDoc(codigoEmpresa());
  ServerURL = edoc.ServerURL();
  return edoc.Post(ServerURL + (notaServico_ ? "/ManagerAPIWeb/nfse/inutiliza" : "/ManagerAPIWeb/nfe/inutiliza"),
                   {{"Grupo", edoc.Q_Parametros.FieldByName("EDOC_GRUPO").AsString(), true},
                    {"CNPJ", edoc.cnpj(), true},
                    {"Ano", std::to_string(ano), true},
                    {"Serie", Trim(edtSerie->Text()), true},
                    {"NFIni", Trim(edtFaixaInicial->Text()), true},
                    {"NFFin", Trim(edtFaixaFinal->Text()), true},
                    {"Justificativa", Trim(edtMotivo->Text()), true}});
}

void TF_Inutilizacao_eDoc::gravaRegistro(const TRetornoInutilizacao& retorno) {
  data::Query insere;
  insere.SQL.SetText(
      "INSERT INTO korva_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, data_criacao,\n"
      "       usuario_criacao, motivo, codigo_empresa, numero_protocolo, indicador_operacao)\n"
      "VALUES (korva_mat.sq_inutilizacao_nfe.NEXTVAL, :serie, :numero_inicial, :numero_final, SYSDATE, USER, :motivo,\n"
      "        :codigo_empresa, :numero_protocolo, :indicador_operacao)");
  insere.ParamByName("serie").SetAsString(Trim(edtSerie->Text()));
  insere.ParamByName("numero_inicial").SetAsFloat(Valor(edtFaixaInicial->Text()));
  insere.ParamByName("numero_final").SetAsFloat(Valor(edtFaixaFinal->Text()));
  insere.ParamByName("motivo").SetAsString(Trim(edtMotivo->Text()));
  insere.ParamByName("codigo_empresa").SetAsInteger(codigoEmpresa());
  insere.ParamByName("numero_protocolo").SetAsString(retorno.protocolo);
  insere.ParamByName("indicador_operacao").SetAsInteger(cbOperacao->ItemIndex());
  insere.ExecSQL();
}

void TF_Inutilizacao_eDoc::aposInutilizacao() {
  atualizaGrid();
  limpaEdicao();
}

// --- CT-e ---

KORVA_REGISTER_FORM(TF_Inutilizacao_CTe);

TF_Inutilizacao_CTe::TF_Inutilizacao_CTe(TComponent* owner) : TInutilizacaoBase(owner, "Inutilização CTe") {
  F_Inutilizacao_CTe = this;
  Add<TLabel>("lblEmpresa", PanelEdicao)->Caption = "Empresa";
  cbEmpresa = Add<TComboBox>("cbEmpresa", PanelEdicao);
  cbEmpresa->Style = csDropDownList;
  Add<TLabel>("lblEmitente", PanelEdicao)->Caption = "Emitente";
  edtEmitente = Add<TEdit>("edtEmitente", PanelEdicao);
  btnPesquisaEmitente = Add<TSpeedButton>("btnPesquisaEmitente", PanelEdicao);
  lblNomeEmitente = Add<TLabel>("lblNomeEmitente", PanelEdicao);
  Q_Empresas.SQL.SetText(
      "SELECT e.codigo_empresa, '(' || LPAD(e.codigo_empresa, 2, '0') || ') ' || e.razao_social descricao\n"
      "  FROM korva_fis.empresa e\n"
      " WHERE e.codigo_empresa IN (SELECT codigo_empresa FROM korva.empresas_permitidas)\n"
      " ORDER BY e.codigo_empresa");
  cbEmpresa->OnChange = [this](TObject* sender) { cbEmpresaChange(sender); };
  edtEmitente->OnExit = [this](TObject* sender) { edtEmitenteExit(sender); };
  edtEmitente->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) btnPesquisaEmitenteClick(btnPesquisaEmitente);
  };
  btnPesquisaEmitente->OnClick = [this](TObject* sender) { btnPesquisaEmitenteClick(sender); };
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

TF_Inutilizacao_CTe::~TF_Inutilizacao_CTe() {
  if (F_Inutilizacao_CTe == this) F_Inutilizacao_CTe = nullptr;
}

int TF_Inutilizacao_CTe::codigoEmpresa() const {
  const int indice = cbEmpresa->ItemIndex();
  if (indice < 0) return 0;
  const std::string texto = cbEmpresa->Items[indice];
  return static_cast<int>(Valor(texto.substr(1, texto.find(')') - 1)));
}

void TF_Inutilizacao_CTe::FormShow(TObject* /*Sender*/) {
  limpaEdicao();
  Q_Empresas.Close();
  Q_Empresas.Open();
  cbEmpresa->Items.Clear();
  const Variant atual = EmpresaAtual();
  int selecionada = Q_Empresas.IsEmpty() ? -1 : 0;
  for (Q_Empresas.First(); !Q_Empresas.Eof(); Q_Empresas.Next()) {
    if (!atual.IsNullOrEmpty() && Q_Empresas.FieldByName("CODIGO_EMPRESA").AsInteger() == atual.AsInteger())
      selecionada = cbEmpresa->Items.Count();
    cbEmpresa->Items.Add(Q_Empresas.FieldByName("DESCRICAO").AsString());
  }
  cbEmpresa->SetItemIndex(selecionada);
  id_entidade_emit = Variant::Null();
  edtEmitente->SetText("0");
  setarEmitenteDefault();
  atualizaGrid();
}

void TF_Inutilizacao_CTe::gerenciaChamadaInutilizacao(double /*codigoEmpresa*/, double /*id_entidade*/) {}

void TF_Inutilizacao_CTe::cbEmpresaChange(TObject* /*Sender*/) {
  setarEmitenteDefault();
  atualizaGrid();
}

void TF_Inutilizacao_CTe::setarEmitenteDefault() {
  idEmitenteDefault = 0;
  const auto emitente = Consulta(
      "SELECT e.id_entidade, e.codigo_entidade\n"
      "  FROM korva_ven.entidade e, korva_ven.transportadora t, korva_fis.empresa em\n"
      " WHERE em.codigo_empresa = :codigo_empresa\n"
      "   AND korva.so_numero(e.cpf_cnpj) = korva.so_numero(em.cgc)\n"
      "   AND t.id_entidade = e.id_entidade\n"
      "   AND t.gerar_conhecimento_transporte = 1",
      {{"codigo_empresa", Variant(codigoEmpresa())}});
  if (emitente->IsEmpty()) return;
  id_entidade_emit = emitente->FieldByName("ID_ENTIDADE").Value();
  idEmitenteDefault = emitente->FieldByName("ID_ENTIDADE").AsFloat();
  if (Valor(edtEmitente->Text()) == 0) edtEmitente->SetText(emitente->FieldByName("CODIGO_ENTIDADE").AsString());
  edtEmitenteExit(edtEmitente);
}

void TF_Inutilizacao_CTe::edtEmitenteExit(TObject* /*Sender*/) {
  const double codigo = Valor(edtEmitente->Text());
  if (codigo != 0) {
    const auto emitente = Consulta(
        "SELECT e.id_entidade, e.razao_social\n"
        "  FROM korva_ven.entidade e, korva_ven.transportadora t\n"
        " WHERE e.codigo_entidade = :codigo_entidade\n"
        "   AND t.id_entidade = e.id_entidade",
        {{"codigo_entidade", Variant(codigo)}});
    lblNomeEmitente->Caption = emitente->IsEmpty() ? std::string() : emitente->FieldByName("RAZAO_SOCIAL").AsString();
    id_entidade_emit = emitente->IsEmpty() ? Variant::Null() : emitente->FieldByName("ID_ENTIDADE").Value();
  }
  atualizaGrid();
}

void TF_Inutilizacao_CTe::btnPesquisaEmitenteClick(TObject* /*Sender*/) {
  auto pesquisa = CreateForm<TF_PesquisaGlobal5>();
  const Variant id = pesquisa->Open(kSqlEmitentes, 3, 2, 3, pgWordSearch);
  pesquisa.reset();
  if (id.IsNullOrEmpty()) return;
  id_entidade_emit = id;
  edtEmitente->SetText(VarToStr(BuscaValor("KORVA_VEN.ENTIDADE", "CODIGO_ENTIDADE", "ID_ENTIDADE", "", id)));
  edtEmitenteExit(edtEmitente);
}

void TF_Inutilizacao_CTe::atualizaGrid() {
  Q_Inutilizacoes.Close();
  Q_Inutilizacoes.SQL.SetText(
      "SELECT i.serie, i.numero_inicial, i.numero_final, SUBSTR(i.motivo, 1, 250) motivo, i.data_criacao,\n"
      "       i.numero_protocolo, i.usuario_criacao\n"
      "  FROM korva_fis.cte_inutilizacao i\n"
      " WHERE i.id_entidade_emit = :id_entidade_emit\n"
      "   AND i.numero_protocolo IS NOT NULL\n"
      " ORDER BY i.id_cte_inutilizacao DESC");
  Q_Inutilizacoes.ParamByName("id_entidade_emit").SetValue(id_entidade_emit);
  Q_Inutilizacoes.Open();
}

void TF_Inutilizacao_CTe::validaEmitente() {
  if (id_entidade_emit.IsNullOrEmpty()) {
    MessageDlg("O Emitente deve ser preenchido!", mtError, {mbOK});
    Abort();
  }
}

std::string TF_Inutilizacao_CTe::enviaRequisicao(int ano) {
  const std::string cnpjEmitente = VarToStr(BuscaValor("KORVA_VEN.ENTIDADE", "KORVA.SO_NUMERO(CPF_CNPJ)", "ID_ENTIDADE",
                                                       "", id_entidade_emit));
  edoc.AbrirParametros(codigoEmpresa());
  if (edoc.Q_Parametros.IsEmpty())
    throw Exception("Parâmetros não cadastrados para empresa " + std::to_string(codigoEmpresa()) +
                    "! Por Favor verifique!");
  edoc.ConfigurarParametrosEDoc(codigoEmpresa(), Variant(cnpjEmitente));
  ServerURL = edoc.ServerURL();
  const std::vector<std::pair<std::string, std::string>> campos = {{"Ano", std::to_string(ano)},
                                                                   {"cnpj", cnpjEmitente},
                                                                   {"Serie", Trim(edtSerie->Text())},
                                                                   {"CTIni", Trim(edtFaixaInicial->Text())},
                                                                   {"CTFin", Trim(edtFaixaFinal->Text())},
                                                                   {"Justificativa", Trim(edtMotivo->Text())}};
  std::vector<TCampoForm> corpo;
  std::string linhas;
  for (const auto& [nome, valor] : campos) {
    corpo.push_back({nome, valor, true});
    linhas += nome + "=" + valor + "\r\n";
  }
  corpo.push_back({"arquivo", net::UrlEncode(linhas), true});
  return edoc.Post(ServerURL + "/ManagerAPIWeb/cte/inutiliza", corpo);
}

void TF_Inutilizacao_CTe::gravaRegistro(const TRetornoInutilizacao& retorno) {
  // A voiding for an outside carrier carries no company.
  const bool proprio = idEmitenteDefault != 0;
  data::Query insere;
  insere.SQL.SetText(
      "INSERT INTO korva_fis.cte_inutilizacao (id_cte_inutilizacao, serie, numero_inicial, numero_final, data_criacao,\n"
      "       usuario_criacao, motivo, codigo_empresa, numero_protocolo, id_entidade_emit)\n"
      "VALUES (korva_fis.sq_cte_inutilizacao.NEXTVAL, :serie, :numero_inicial, :numero_final, SYSDATE, USER, :motivo,\n"
      "        :codigo_empresa, :numero_protocolo, :id_entidade_emit)");
  insere.ParamByName("serie").SetAsString(Trim(edtSerie->Text()));
  insere.ParamByName("numero_inicial").SetAsFloat(Valor(edtFaixaInicial->Text()));
  insere.ParamByName("numero_final").SetAsFloat(Valor(edtFaixaFinal->Text()));
  insere.ParamByName("motivo").SetAsString(Trim(edtMotivo->Text()));
  insere.ParamByName("codigo_empresa").SetValue(proprio ? Variant(codigoEmpresa()) : Variant::Null());
  insere.ParamByName("numero_protocolo").SetAsString(retorno.protocolo);
  insere.ParamByName("id_entidade_emit").SetValue(id_entidade_emit);
  insere.ExecSQL();
}

void TF_Inutilizacao_CTe::aposInutilizacao() {
  for (TEdit* edit : {edtSerie, edtFaixaInicial, edtFaixaFinal, edtMotivo}) edit->SetText("");
  atualizaGrid();
}

}  // namespace korva::edoc
