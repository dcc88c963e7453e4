// The receivables list's actions over many receivables: the boletos of the ticked receivables,
// with the problems met kept as inconsistencies of each receivable, and the listed receivables
// exported to a CSV file.
#include <fstream>
#include <vector>

#include "edoc/boleto/f_edoc_impressao_boleto.h"
#include "finance/receivables/f_rel_divergencia_homologacao.h"
#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe_boleto.h"
#include "frame/forms/toolbar_strip.h"
#include "platform/base/exceptions.h"
#include "platform/base/file_writes.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva::finance {

namespace {

const char* const kSqlInsereInconsistencia =
    "INSERT INTO korva_fin.titulo_receb_inconsistencia (id_titulo_receb_inconsistencia, sequencial_titulo_receber, "
    "mensagem, data) VALUES (korva_fin.sq_titulo_receb_inconsistencia.NEXTVAL, :CHAVE, :MENSAGEM, SYSDATE)";
const char* const kSqlLimpaInconsistencias =
    "DELETE FROM korva_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber = :CHAVE";

bool Marcado(const data::DataSet& titulos) { return titulos.FieldByName("check").AsInteger() == 1; }

// A date column as the short date format shows it; empty when null.
std::string Data(const data::Field& campo) {
  return campo.IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", campo.AsDateTime());
}

// Messages join their sentences with a bare CR, as the error dialogs take them; the stored text is
// read by every viewer, which breaks lines at CR LF.
std::string QuebrasDeLinhaCrLf(const std::string& texto) {
  std::string crlf;
  for (size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '\r' || c == '\n') {
      crlf += "\r\n";
      if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
    } else {
      crlf += c;
    }
  }
  return crlf;
}

// What the clerk is told at the end of a batch that left receivables without their boleto.
std::string AvisoSemBoleto(size_t titulos) {
  if (titulos == 1)
    return "1 boleto não foi gerado. O motivo está nas inconsistências do título: clique no botão da coluna "
           "\"Gerado\" da lista.";
  return std::to_string(titulos) +
         " boletos não foram gerados. Os motivos estão nas inconsistências de cada título: clique no botão da "
         "coluna \"Gerado\" da lista.";
}

std::string Valor(const data::Field& campo) {
  FormatSettings ponto = ModuleFormatSettings();
  ponto.DecimalSeparator = '.';
  return FormatFloat("0.00", campo.AsFloat(), ponto);
}

}  // namespace

void TF_Titulo_Receber_Novo::construirLote() {
  B_Boleto = AddToolbarButton(*this, ToolBar1, "B_Boleto", "&Boleto", "Exportar dados");
  B_Boleto->OnClick = [this](TObject* sender) { B_BoletoClick(sender); };
  B_Exportar = AddToolbarButton(*this, ToolBar1, "B_Exportar", "E&xportar", "Exportar dados");
  B_Exportar->OnClick = [this](TObject* sender) { B_ExportarClick(sender); };
  Exportar1 = AddMenuItem(*this, "Exportar1", PopupMenu1, "Exportar", "");
  Exportar1->OnClick = [this](TObject* sender) { B_ExportarClick(sender); };
  SaveDialog1 = Add<TSaveDialog>("SaveDialog1");
}

void TF_Titulo_Receber_Novo::InsereInconsistencia(const std::string& Mensagem, double Chave) {
  data::Query insere;
  insere.Name = "Q_InsereInconsistencia";
  insere.SQL.SetText(kSqlInsereInconsistencia);
  insere.ParamByName("CHAVE").SetAsFloat(Chave);
  insere.ParamByName("MENSAGEM").SetAsString(QuebrasDeLinhaCrLf(Mensagem));
  insere.ExecSQL();
  TitulosSemBoleto.insert(Chave);
}

void TF_Titulo_Receber_Novo::B_BoletoClick(TObject* /*Sender*/) {
  data::Query& titulos = Q_Titulo_Receber;
  // The ticks are counted, and the batch walks them, as the grid shows them (filtered, sorted).
  std::vector<Variant> chaves;
  int marcados = 0;
  int novos = 0;
  if (titulos.Active()) {
    for (int registro : view_TituloReceber->DisplayOrder()) {
      chaves.push_back(view_TituloReceber->RecordValue(registro, "CHAVE"));
      const Variant marca = view_TituloReceber->RecordValue(registro, "check");
      if (marca.IsNullOrEmpty() || marca.AsInteger() != 1) continue;
      ++marcados;
      const Variant boletos = view_TituloReceber->RecordValue(registro, "QTDE_BOLETOS");
      if (boletos.IsNullOrEmpty() || boletos.AsInteger() == 0) ++novos;
    }
  }
  if (marcados == 0) {
    MessageDlg("Nenhum título foi selecionado.", mtWarning, {mbOK});
    return;
  }
  const std::string s = marcados >= 2 ? "s" : "";
  if (MessageDlg("Confirma a geração do" + s + " boleto" + s + " do" + s + " Título" + s + " selecionado" + s + "?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;

  titulos.DisableControls();
  TF_Titulo_Receber_Novo_Detalhe& detalhe = *detalhe_;
  const auto encerra = [&] {
    detalhe.ImpressaoBoletoPelaTelaTituloReceber = false;
    titulos.Close();
    titulos.Open();
    titulos.EnableControls();
  };
  try {
    BoletosNovos = novos;
    TitulosSemBoleto.clear();
    detalhe.vMostrouTelaImpressaoBoleto = false;
    detalhe.vErroHomologacao = false;
    if (BoletosNovos > 0) {
      // The new boletos are the detail's "Atualizar" run over the batch, prepared by its show
      // handler for the current row.
      detalhe.ImpressaoBoletoPelaTelaTituloReceber = true;
      if (detalhe.OnShow) detalhe.OnShow(&detalhe);
      detalhe.vErroHomologacao = false;
      detalhe.btnNovoBoletoClick(detalhe.btnNovoBoleto);
      detalhe.ImpressaoBoletoPelaTelaTituloReceber = false;
    }
    titulos.First();
    detalhe.ImpressaoBoletoPelaTelaTituloReceber = true;
    for (const Variant& chaveLinha : chaves) {
      if (!titulos.Locate("CHAVE", chaveLinha)) continue;
      if (!Marcado(titulos) || titulos.FieldByName("QTDE_BOLETOS").AsString() == "0") continue;
      const double chave = titulos.FieldByName("CHAVE").AsFloat();
      try {
        data::Query limpa;
        limpa.Name = "Q_LimpaInconsistencias";
        limpa.SQL.SetText(kSqlLimpaInconsistencias);
        limpa.ParamByName("CHAVE").SetAsFloat(chave);
        limpa.ExecSQL();
        if (titulos.FieldByName("TIPO_COBRANCA").AsString() != "CO") {
          InsereInconsistencia(
              "Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!", chave);
        } else if (!titulos.FieldByName("DATA_BAIXA").IsNull()) {
          InsereInconsistencia("Não é permitido gerar boleto de títulos liquidados!", chave);
        } else if (detalhe.vMostrouTelaImpressaoBoleto) {
          // The boleto form was answered for this batch: the stored boleto is shown or printed.
          auto* impressao = CreateOwned<edoc::TF_eDocImpressaoBoleto>(*this);
          try {
            impressao->ImpressaoBoletoPelaTelaTituloReceber = true;
            impressao->Empresa = titulos.FieldByName("CODIGO_EMPRESA").AsFloat();
            impressao->ImprimeBoletoGerado(chave, ImprimeVisualiza == "V");
          } catch (...) {
            impressao->Free();
            throw;
          }
          impressao->Free();
        } else {
          // The first stored boleto of the batch goes through the boleto form, whose answers
          // serve the rest of the batch.
          auto* boleto = CreateOwned<TF_Titulo_Receber_Novo_Detalhe_Boleto>(*this, *this);
          try {
            boleto->setSequencialTitulo(chave);
            boleto->HabilitaDesabilitaComponentes(BoletosNovos > 0);
            boleto->ShowModal();
            detalhe.vMostrouTelaImpressaoBoleto = true;
          } catch (...) {
            boleto->Free();
            throw;
          }
          boleto->Free();
        }
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& erro) {
        InsereInconsistencia(erro.what(), chave);
      }
    }
    // The accounts whose boleto configuration diverges from the homologated one are reported.
    if (detalhe.vErroHomologacao) {
      Owned<TF_Rel_DivergenciaHomologacao> relatorio(CreateOwned<TF_Rel_DivergenciaHomologacao>(ApplicationOwner()));
      relatorio->Pr_ImprimeDivergenciaHomologacao();
    }
  } catch (...) {
    encerra();
    throw;
  }
  encerra();
  // The boletos the batch could not make, once the list shows their inconsistencies.
  if (!TitulosSemBoleto.empty()) MessageDlg(AvisoSemBoleto(TitulosSemBoleto.size()), mtWarning, {mbOK});
}

void TF_Titulo_Receber_Novo::B_ExportarClick(TObject* /*Sender*/) {
  if (!SaveDialog1->Execute()) return;
  if (SaveDialog1->FileName.empty()) {
    MessageDlg("ATENÇÃO: Escolha um arquivo de saída válido !", mtError, {mbOK});
    return;
  }
  data::Query& titulos = Q_Titulo_Receber;
  if (!titulos.Active() || titulos.IsEmpty()) {
    MessageDlg("Não há dados para serem gerados !", mtInformation, {mbOK});
    return;
  }
  std::string texto =
      "Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,Vencimento Original ,"
      "Valor ,Data Baixa ,Valor Baixa ,Tipo Baixa, Espécie Cobrança \r\n";
  for (titulos.First(); !titulos.Eof(); titulos.Next()) {
    for (const char* campo : {"CODIGO_EMPRESA", "CHAVE", "CODIGO_ESPECIE", "NUMERO_TITULO", "DESCRICAO_TITULO",
                              "CODIGO_CLIENTE", "CODIGO_EMPENHO"})
      texto += titulos.FieldByName(campo).DisplayText() + ",";
    for (const char* campo : {"DATA_EMISSAO", "DATA_VENCIMENTO", "DATA_VENCIMENTO_ORIGINAL"})
      texto += Data(titulos.FieldByName(campo)) + ",";
    texto += Valor(titulos.FieldByName("VALOR")) + ",";
    texto += Valor(titulos.FieldByName("VALOR_RECEBIDO")) + ",";
    texto += Data(titulos.FieldByName("DATA_BAIXA")) + ",";
    texto += titulos.FieldByName("CODIGO_TIPO_BAIXA").DisplayText() + ", ";
    texto += titulos.FieldByName("DESCRICAO_ESPECIE_COBRANCA").DisplayText() + "\r\n";
  }
  const std::string arquivo = SaveDialog1->FileName + ".csv";
  WriteWholeFile(arquivo, Utf8ToCp1252(texto), "Não foi possível gravar o arquivo " + arquivo + ".");
  MessageDlg("Arquivo gerado !", mtInformation, {mbOK});
}

}  // namespace korva::finance
