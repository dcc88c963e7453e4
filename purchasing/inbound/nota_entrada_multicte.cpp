// The inbound-invoice browser's page "Multi CTe": the transport-management integration's CT-e
// not yet finished, each turned into an inbound invoice by the XML mapping screen driven without
// being shown (its category, account and cost object from the Multi CT-e parameters); problems
// go to the document's own error column. A second action jumps from a document to its received
// document or to its inbound invoice.
#include "frame/korva_queries.h"
#include "platform/base/application.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/nota_entrada_importacao_queries.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v2.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"
#include "purchasing/xml_import/imposto_entrada_automatico.h"

namespace korva::purchasing {

namespace {

long long Dia(TDateTime data) { return static_cast<long long>(data); }

std::string Inteiro(double valor) { return std::to_string(static_cast<long long>(valor)); }

// What an import sets for the screens it drives without showing them, put back when it ends:
// the application's exception handler and the flags that turn the screens' messages into errors.
class ImportacaoSemTelaMultiCTe {
 public:
  explicit ImportacaoSemTelaMultiCTe(Application::ExceptionHandler handler)
      : anterior_(Application::Instance().GetExceptionHandler()) {
    Application::Instance().SetExceptionHandler(std::move(handler));
  }
  ~ImportacaoSemTelaMultiCTe() {
    Application::Instance().SetExceptionHandler(anterior_);
    vImportacaoMultiCTe = false;
    ImportacaoSemTela = false;
  }
  ImportacaoSemTelaMultiCTe(const ImportacaoSemTelaMultiCTe&) = delete;
  ImportacaoSemTelaMultiCTe& operator=(const ImportacaoSemTelaMultiCTe&) = delete;

  // After the mapping screen was created (its creation clears its own flag).
  static void Ativa() {
    vImportacaoMultiCTe = true;
    ImportacaoSemTela = true;
  }

 private:
  Application::ExceptionHandler anterior_;
};

// The mapping screen of either generation with the company, its state, the key and the CT-e kind
// set, the screens' flags on and the XML bound.
template <class Tela>
void PreparaTela(Tela& tela, double empresa, const std::string& uf, const std::string& chave, const std::string& xml) {
  tela.CodigoEmpresa = empresa;
  tela.UfEmpresa = uf;
  tela.nChaveAcesso = chave;
  tela.nEspecie = "CTE";
  ImportacaoSemTelaMultiCTe::Ativa();
  tela.XMLDocument1->SetActive(false);
  tela.XMLDocument1->XML.Clear();
  tela.XMLDocument1->XML.Add(xml);
  tela.ExecutaWS("CTE");
}

}  // namespace

void TF_Nota_Entrada_Novo::construirMultiCte() {
  Q_MultiCTE.SQL.SetText(kSqlMultiCTE);
  Q_MultiCTE.SetUpdateObject(&UpMultiCTE);
  Q_MultiCTE.SetCachedUpdates(true);
  UpMultiCTE.Name = "UpMultiCTE";
  DS_MultiCTE.SetDataSet(&Q_MultiCTE);
  Q_ParametroMultiCte.Name = "Q_ParametroMultiCte";
  Q_ParametroMultiCte.SQL.SetText(kSqlParametroMultiCteLista);

  view_MultiCTE = Add<TGridView>("view_MultiCTE", tsMultiCte);
  view_MultiCTE->SetDataSource(&DS_MultiCTE);
  view_MultiCTE->Editable = false;
  view_MultiCTE->AddBand("Multi CTe");
  view_MultiCTE->AddBand("Nota Entrada");
  const struct {
    const char* campo;
    const char* titulo;
    int banda;
  } colunas[] = {{"CTE_NUMERO", "Documento", 0},          {"CTE_SERIE", "Série", 0},
                 {"CTE_CHAVE_ACESSO", "Chave de Acesso", 0}, {"CTE_DATA_EMISSAO", "Data Emissão", 0},
                 {"DESCRICAO_CTE_SITUACAO", "Situação", 0},  {"TIPO", "Tipo", 0},
                 {"CTE_LOG_ERROS", "Erro", 0},               {"DOCUMENTO_NOTA_ENTRADA", "Documento", 1},
                 {"SERIE_NOTA_ENTRADA", "Série", 1},         {"EMISSAO_NOTA_ENTRADA", "Data Emissão", 1}};
  for (const auto& coluna : colunas) {
    TGridColumn* column = Add<TGridColumn>(std::string("view_MultiCTE") + coluna.campo, view_MultiCTE);
    column->FieldName = coluna.campo;
    column->Caption = coluna.titulo;
    column->Editing = false;
    column->BandIndex = coluna.banda;
  }
  view_MultiCTE->OnDblClick = [this](TObject* sender) { view_MultiCTEDblClick(sender); };

  btnImportarMultiCTE = Add<TSpeedButton>("btnImportarMultiCTE", tsMultiCte);
  btnImportarMultiCTE->Caption = "Importar Multi CTe";
  btnImportarMultiCTE->OnClick = [this](TObject* sender) { btnImportarMultiCTEClick(sender); };
  btnPosicinarInconcistencia = Add<TSpeedButton>("btnPosicinarInconcistencia", tsMultiCte);
  btnPosicinarInconcistencia->Caption = "Posicionar na Inconsistência";
  btnPosicinarInconcistencia->OnClick = [this](TObject* sender) { btnPosicinarInconcistenciaClick(sender); };
  pnlAguarde = Add<TPanel>("pnlAguarde");
  pnlAguarde->Caption = "Aguarde, criando nota!";
  pnlAguarde->Visible = false;
}

void TF_Nota_Entrada_Novo::NotificarErroMultiCTE(TObject* /*Sender*/, const std::exception& E) {
  GravaLogErroMultiCTE(static_cast<int>(Q_MultiCTE.FieldByName("PROTOCOLO_INTEGRACAO").AsInteger()), E.what());
}

void TF_Nota_Entrada_Novo::btnImportarMultiCTEClick(TObject* /*Sender*/) {
  if (!Q_MultiCTE.Active() || Q_MultiCTE.IsEmpty()) return;
  const int protocolo = static_cast<int>(Q_MultiCTE.FieldByName("PROTOCOLO_INTEGRACAO").AsInteger());
  try {
    GravaLogErroMultiCTE(protocolo, "");
    [&] {
      if (!ImpostoEntradaAutomaticoAtivo())
        return GravaLogErroMultiCTE(
            protocolo, "É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte");
      const Variant inicio = InicioImpostoEntradaAutomatico();
      if (!inicio.IsNullOrEmpty() &&
          Dia(Q_MultiCTE.FieldByName("CTE_DATA_EMISSAO").AsDateTime()) < Dia(inicio.AsDateTime()))
        return GravaLogErroMultiCTE(
            protocolo, "Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático");
      const double empresa = EmpresaSelecionada();
      Q_ParametroMultiCte.Close();
      Q_ParametroMultiCte.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
      Q_ParametroMultiCte.Open();
      const bool complementar = UpperCase(Q_MultiCTE.FieldByName("TIPO").AsString()) == "MULTICTE COMPLEMENTAR";
      id_categoria_MultiCTe =
          Q_ParametroMultiCte.FieldByName(complementar ? "MULTICTE_COMP_CATEGORIA" : "MULTICTE_CATEGORIA").AsFloat();
      if (id_categoria_MultiCTe == 0)
        return GravaLogErroMultiCTE(protocolo,
                                    "Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\r"
                                    "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria "
                                    "CTe\".");
      if (Q_ParametroMultiCte.FieldByName("MULTICTE_CONTA_CONTABIL").AsFloat() == 0)
        return GravaLogErroMultiCTE(protocolo,
                                    "Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!\r"
                                    "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição "
                                    "Financeira -> \"Conta Contábil\".");
      if (Q_ParametroMultiCte.FieldByName("POSSUI_CENTRO_CUSTO").AsInteger() == 1 &&
          Q_ParametroMultiCte.FieldByName("MULTICTE_OBJETO_CUSTO").AsFloat() == 0)
        return GravaLogErroMultiCTE(protocolo,
                                    "Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\r"
                                    "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição "
                                    "Financeira -> \"Objeto de Custo\".");
      pnlAguarde->Visible = true;
      struct Esconde {
        TPanel* painel;
        ~Esconde() { painel->Visible = false; }
      } esconde{pnlAguarde};
      ImportaCTeMultiCTe(empresa, Q_MultiCTE.FieldByName("CTE_CHAVE_ACESSO").AsString(),
                         Q_MultiCTE.FieldByName("NNF").AsString());
    }();
  } catch (const std::exception& erro) {
    GravaLogErroMultiCTE(protocolo, erro.what());
  }
  btnLocalizaClick(btnLocaliza);
}

void TF_Nota_Entrada_Novo::ImportaCTeMultiCTe(double empresa, const std::string& chave, const std::string& /*numero*/) {
  const int protocolo = static_cast<int>(Q_MultiCTE.FieldByName("PROTOCOLO_INTEGRACAO").AsInteger());
  const TDateTime emissao = Q_MultiCTE.FieldByName("CTE_DATA_EMISSAO").AsDateTime();
  AbreParametrosEDoc(empresa);
  const std::string uf = Q_ParametrosEDoc.FieldByName("UF").AsString();
  const std::string xml = Q_MultiCTE.FieldByName("CTE_XML").AsString();
  StringList linhas;
  try {
    if (xml.empty()) {
      GravaLogErroMultiCTE(protocolo, "Erro ao importar XML do CTe: Chave de Acesso: " + chave + " não encontrada!");
      return;
    }
    linhas.Add(xml);
    AbreMapeamentoV3(linhas, "CTE");
    // The screen the version gate prepared is not the one this import writes through.
    Owned<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> preparada(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo);
    F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
  } catch (const std::exception& erro) {
    GravaLogErroMultiCTE(protocolo,
                         "Erro ao importar XML: " + std::string(erro.what()) + " - Chave de Acesso: " + chave);
    return;
  }
  const std::string versao = VersaoXML(linhas, "CTE");
  ImportacaoSemTelaMultiCTe semTela([this](const std::exception& erro) { NotificarErroMultiCTE(this, erro); });
  const std::string categoria = Inteiro(id_categoria_MultiCTe);

  if (versao == "3.00") {
    Owned<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> tela(CreateOwned<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(*this));
    F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = tela.get();
    struct Libera {
      ~Libera() { F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr; }
    } libera;
    PreparaTela(*tela, empresa, uf, chave, xml);
    tela->HabilitaDesabilitaImpostoEntradaAutomatico();
    tela->CarregaDadosNotaFiscal();
    tela->edt_DataEmi->SetDate(emissao);
    tela->edt_Data->SetDate(emissao);
    tela->edt_CategoriaEntrada->SetText(categoria);
    tela->edt_CategoriaEntradaExit(tela.get());
    tela->MultiCte_CONTA = Q_ParametroMultiCte.FieldByName("CONTA").AsFloat();
    tela->MultiCte_OBJETO_CUSTO = Q_ParametroMultiCte.FieldByName("MULTICTE_OBJETO_CUSTO").AsFloat();
    tela->MultiCte_DESCR_CONTA_CONTABIL_MC = Q_ParametroMultiCte.FieldByName("DESCR_CONTA_CONTABIL_MC").AsString();
    tela->MultiCte_DESCR_OBJETO_CUSTO_MC = Q_ParametroMultiCte.FieldByName("DESCR_OBJETO_CUSTO_MC").AsString();
    tela->B_GravaClick(tela.get());
    return;
  }
  Owned<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> tela(CreateOwned<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(*this));
  F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = tela.get();
  struct Libera {
    ~Libera() { F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = nullptr; }
  } libera;
  PreparaTela(*tela, empresa, uf, chave, xml);
  tela->FormShow(tela.get());
  tela->edt_DataEmi->SetDate(emissao);
  tela->edt_Data->SetDate(emissao);
  tela->edt_CategoriaEntrada->SetText(categoria);
  tela->edt_CategoriaEntradaExit(tela.get());
  tela->B_GravaClick(tela.get());
}

void TF_Nota_Entrada_Novo::btnPosicinarInconcistenciaClick(TObject* /*Sender*/) {
  if (!Q_MultiCTE.Active() || Q_MultiCTE.IsEmpty()) return;
  struct Restaura {
    TF_Nota_Entrada_Novo& tela;
    int campo;
    std::string operador;
    std::string texto;
    ~Restaura() {
      tela.ComboCampo->SetItemIndex(campo);
      tela.ComboOperador->SetText(operador);
      tela.Word_Search->SetText(texto);
    }
  } restaura{*this, ComboCampo->ItemIndex(), ComboOperador->Text(), Word_Search->Text()};

  const bool semNota = Q_MultiCTE.FieldByName("SEQUENCIAL_NOTA_ENTRADA").IsNull();
  const std::string situacao = Q_MultiCTE.FieldByName("SITUACAO_NOTA_ENTRADA").AsString();
  ComboCampo->SetItemIndex(cpChaveAcesso);
  ComboOperador->SetText("=");
  Word_Search->SetText(Q_MultiCTE.FieldByName("CTE_CHAVE_ACESSO").AsString());
  pgPrincipal->SetActivePage(semNota ? tsImportacaoXML : tsNotasEntrada);
  btnLocalizaClick(btnLocaliza);
  if (!semNota && (situacao == "A" || situacao == "D") && !Q_Nota_Entrada.IsEmpty()) B_AlteraClick(B_Altera);
}

void TF_Nota_Entrada_Novo::view_MultiCTEDblClick(TObject* /*Sender*/) { btnPosicinarInconcistencia->Click(); }

}  // namespace korva::purchasing
