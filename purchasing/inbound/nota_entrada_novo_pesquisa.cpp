// The inbound-invoice browser: the search bar and the searches of its three pages.
#include "frame/filters/filter_values.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/update_sql.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/hour_glass.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/nota_entrada_queries.h"

namespace korva::purchasing {

namespace {

enum Pagina { pgNotasEntrada = 0, pgImportacaoXML = 1, pgMultiCte = 2 };

// The column each search field filters, per page.
const char* ColunaPesquisa(int campo, int pagina) {
  static const char* const kColunas[5][3] = {
      {" AND N.NOTA_ENTRADA ", " AND MDE.NNF ", " AND I.CTE_NUMERO "},
      {" AND N.CHAVE_ACESSO_NFE ", " AND MDE.CHAVE ", " AND I.CTE_CHAVE_ACESSO "},
      {" AND DECODE(F.CGC, NULL, N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR)", " AND NVL(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE) ",
       " AND DECODE(F.CGC, NULL, N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR)"},
      {" AND NVL(F.CGC,C.CGC) ", " AND MDE.CNPJ_EMITENTE ", " AND C.CGC "},
      {" AND DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) ", " AND MDE.NOME_EMITENTE ",
       " AND DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) "},
  };
  return kColunas[campo][pagina];
}

bool CampoNumerico(int campo) { return campo == cpDocumento || campo == cpCodigoEmitente; }

void Foca(TWinControl* control) {
  if (control->CanFocus()) control->SetFocus();
}

TDateTime DataOuHoje(const TDateEdit* edit) {
  TDateTime data = 0;
  if (!TryStrToDate(Trim(edit->Text()), data)) data = Date();
  return DateOf(data);
}

}  // namespace

bool TF_Nota_Entrada_Novo::TodasEmpresas() const {
  return Q_Empresa.Active() && !Q_Empresa.IsEmpty() && Q_Empresa.FieldByName("CODIGO_EMPRESA").AsFloat() == 0;
}

std::string TF_Nota_Entrada_Novo::CriterioPesquisa(int pagina, Variant& valorPesquisa) {
  const std::string texto = Trim(Word_Search->Text());
  if (texto.empty()) return "";
  const int campo = ComboCampo->ItemIndex();
  std::string valor = texto;
  double numero = 0;
  if (CampoNumerico(campo)) {
    if (!TryStrToFloat(texto, numero)) {
      MessageDlg("Conteúdo digitado é inválido para pesquisar o campo \"" + ComboCampo->Text() + "\".", mtInformation,
                 {mbOK});
      Foca(Word_Search);
      Abort();
    }
  } else if (campo == cpChaveAcesso || campo == cpCpfCnpjEmitente) {
    valor = OnlyDigits(texto);
  }

  // The value typed is bound, never written into the statement; the like forms search it as typed.
  const std::string operador = ComboOperador->Text();
  const std::string literal = TextoLiteralLike(valor);
  std::string condicao = " LIKE :VALOR_PESQUISA ESCAPE " + std::string(kEscapeLike);
  if (operador == "Contendo") {
    valorPesquisa = Variant("%" + literal + "%");
  } else if (operador == "Iniciado") {
    valorPesquisa = Variant(literal + "%");
  } else if (operador == "Finalizado") {
    valorPesquisa = Variant("%" + literal);
  } else {
    condicao = operador + " :VALOR_PESQUISA";
    valorPesquisa = CampoNumerico(campo) ? Variant(numero) : Variant(valor);
  }
  return ColunaPesquisa(campo, pagina) + condicao;
}

void TF_Nota_Entrada_Novo::btnLocalizaClick(TObject* Sender) {
  const int pagina = pgPrincipal->ActivePageIndex();
  if (pagina == pgImportacaoXML && Sender != nullptr) redtResultado->Clear();
  data::Query& lista = pagina == pgNotasEntrada ? Q_Nota_Entrada : pagina == pgImportacaoXML ? Q_ImportaXML : Q_MultiCTE;
  const std::string& original = pagina == pgNotasEntrada    ? SQLOriginalNotaEntrada
                                : pagina == pgImportacaoXML ? SQLOriginalImportaXML
                                                            : SQLOriginalMultiCTE;
  lista.Close();
  lista.SQL.SetText(original);
  Variant valor;
  const std::string criterio = CriterioPesquisa(pagina, valor);
  if (!criterio.empty()) {
    TrocaTextoSQL(lista, "/*FILTRO*/", criterio);
    lista.ParamByName("VALOR_PESQUISA").SetValue(valor);
  }
  const bool pesquisaChave = ComboCampo->ItemIndex() == cpChaveAcesso && !Trim(Word_Search->Text()).empty();

  if (pagina == pgNotasEntrada)
    PesquisaNotasEntrada(pesquisaChave);
  else if (pagina == pgImportacaoXML)
    PesquisaPaginaEmpresa(Q_ImportaXML, cxDataInicial, cxDataFinal, pesquisaChave, true);
  else
    PesquisaPaginaEmpresa(Q_MultiCTE, cxDataInicialMultiCTE, cxDataFinalMultiCTE, pesquisaChave, false);
}

void TF_Nota_Entrada_Novo::PesquisaNotasEntrada(bool pesquisaChave) {
  data::Query& lista = Q_Nota_Entrada;
  lista.ParamByName("CODIGO_EMPRESA").SetAsFloat(Q_Empresa.FieldByName("CODIGO_EMPRESA").AsFloat());
  const struct {
    const char* parametro;
    TCheckBox* caixa;
  } situacoes[] = {{"ABERTA", CkbAbertas},       {"DIVERGENTE", CkbDivergentes}, {"ADVERTENCIA", CkbAdvertencia},
                   {"CANCELADA", CkbCanceladas}, {"DENEGADA", CkbDenegadas},     {"AG_ANALISE", ChkAgAnalise},
                   {"ANALISADO", ChkAnalisado},  {"FECHADA", CkbFechadas}};
  lista.ParamByName("ELIMINAR_FILTRO_DATA").SetAsInteger(pesquisaChave ? 1 : 0);
  for (const auto& situacao : situacoes)
    lista.ParamByName(situacao.parametro).SetAsString(pesquisaChave || situacao.caixa->Checked() ? "S" : "N");
  lista.ParamByName("CHAVE").SetAsFloat(0);
  lista.ParamByName("DATA_INICIAL").SetAsDate(DataOuHoje(DataInicialEd));
  lista.ParamByName("DATA_FINAL").SetAsDate(DataOuHoje(DataFinalEd));
  lista.Open();
}

void TF_Nota_Entrada_Novo::PesquisaPaginaEmpresa(data::Query& lista, TDateEdit* inicial, TDateEdit* final,
                                                 bool pesquisaChave, bool comEmpresa) {
  if (TodasEmpresas()) {
    MessageBox("Empresa não foi selecionada.", "Informação", MB_OK | MB_ICONINFORMATION);
    PosicionaEmpresaAtual();
    Foca(Combo_Empresa);
    Abort();
  }
  HourGlass ampulheta;
  if (comEmpresa) lista.ParamByName("CODIGO_EMPRESA").SetAsFloat(Q_Empresa.FieldByName("CODIGO_EMPRESA").AsFloat());
  lista.ParamByName("DATA_INICIAL").SetAsDate(DataOuHoje(inicial));
  lista.ParamByName("DATA_FINAL").SetAsDate(DataOuHoje(final));
  lista.ParamByName("ELIMINAR_FILTRO_DATA").SetAsInteger(pesquisaChave ? 1 : 0);
  lista.Open();
}

void TF_Nota_Entrada_Novo::ComboCampoCloseUp(TObject* /*Sender*/) {
  Word_Search->Clear();
  lbEmitente->Caption.clear();
  const bool codigo = ComboCampo->ItemIndex() == cpCodigoEmitente;
  lbEmitente->Visible = codigo;
  btnPesquisaEmitente->Visible = codigo;
  Word_Search->Width = codigo ? kLarguraPesquisaCodigo : kLarguraPesquisa;
  ComboOperador->SetText(ComboCampo->ItemIndex() == cpNomeEmitente ? "Contendo" : "=");
  Foca(Word_Search);
}

void TF_Nota_Entrada_Novo::ComboOperadorCloseUp(TObject* /*Sender*/) { Foca(Word_Search); }

void TF_Nota_Entrada_Novo::Combo_EmpresaCloseUp(TObject* /*Sender*/) { btnLocalizaClick(btnLocaliza); }

void TF_Nota_Entrada_Novo::Word_SearchChange(TObject* /*Sender*/) {
  const bool chave = !Trim(Word_Search->Text()).empty() && ComboCampo->ItemIndex() == cpChaveAcesso;
  for (TControl* control : std::initializer_list<TControl*>{
           CkbAbertas, CkbDivergentes, CkbFechadas, CkbAdvertencia, CkbCanceladas, CkbDenegadas, DataInicialEd,
           DataFinalEd, cxDataInicial, cxDataFinal, cxDataInicialMultiCTE, cxDataFinalMultiCTE, lblPeriodoEmissao,
           lblPeriodoEmissaoMultiCTE, lblSituacao, lblPeriodoEntrada})
    control->Enabled = !chave;
}

void TF_Nota_Entrada_Novo::Word_SearchExit(TObject* /*Sender*/) {
  if (ComboCampo->ItemIndex() != cpCodigoEmitente) return;
  const std::string texto = Trim(Word_Search->Text());
  lbEmitente->Caption =
      texto.empty() ? std::string()
                    : VarToStr(BuscaValor("korva_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", "", Variant(texto)));
}

void TF_Nota_Entrada_Novo::Word_SearchKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_RETURN && btnLocaliza->Enabled) btnLocalizaClick(btnLocaliza);
}

void TF_Nota_Entrada_Novo::btnPesquisaEmitenteClick(TObject* /*Sender*/) {
  Foca(Word_Search);
  auto pesquisa = CreateForm<TF_PesquisaGlobal5>();
  const Variant codigo = pesquisa->Open(kSqlPesquisaEmitente, 1, 2, 1, pgWordSearch);
  pesquisa.reset();
  if (codigo.IsNullOrEmpty()) return;
  Word_Search->SetText(VarToStr(codigo));
  Word_SearchExit(Word_Search);
}

void TF_Nota_Entrada_Novo::pgPrincipalChange(TObject* /*Sender*/) {
  TTabSheet* pagina = pgPrincipal->ActivePage();
  if (pagina == tsNotasEntrada || pagina == tsMultiCte || (pagina == tsImportacaoXML && Q_ImportaXML.IsEmpty()))
    btnLocalizaClick(btnLocaliza);
  const bool notas = pagina == tsNotasEntrada;
  for (TSpeedButton* botao : {B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print, BtneDoc}) botao->Enabled = notas;
}

}  // namespace korva::purchasing
