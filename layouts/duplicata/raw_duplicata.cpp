#include "layouts/duplicata/raw_duplicata.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/print/amount_in_words.h"
#include "platform/print/raw_printer.h"

namespace korva::layouts {
namespace {

constexpr int kLinhasRegistro = 36;
const char* const kCondensadoLiga = "\x1B\x0F";
const char* const kCondensadoDesliga = "\x1B\x12";

std::string Valor(const RawPiece& piece, const data::DataSet& row, const std::string& extenso) {
  switch (piece.kind) {
    case RawPiece::Kind::Field: return row.FieldByName(piece.name).AsString();
    case RawPiece::Kind::TrimmedField: return Trim(row.FieldByName(piece.name).AsString());
    case RawPiece::Kind::PaddedField: {
      const std::string text = Trim(row.FieldByName(piece.name).AsString());
      return Copy(text + std::string(std::max(0, piece.width - Length(text)), ' '), 1, piece.width);
    }
    case RawPiece::Kind::NoteNumber: return FormatFloat("000000", row.FieldByName("nota_saida").AsFloat());
    case RawPiece::Kind::Amount: return FormatFloat("###,###,##0.00", row.FieldByName("valor").AsFloat());
    case RawPiece::Kind::Text: return piece.name;
    // The words in capitals, accented letters included ("TRÊS", "MILHÃO"): a legal document's
    // amount reads in proper capitals.
    case RawPiece::Kind::Words1: return UpperCase(Copy(extenso, 1, 90));
    case RawPiece::Kind::Words2: return UpperCase(Copy(extenso, 91, 90));
    case RawPiece::Kind::Words3: return UpperCase(Copy(extenso, 181, 90));
  }
  return {};
}

std::string Registro(const RawDuplicataLayout& layout, const data::DataSet& row) {
  print::TExtenso extenso;
  extenso.Value = row.FieldByName("valor").AsFloat();
  const std::string palavras = extenso.Text();
  std::vector<std::string> lines(kLinhasRegistro);
  lines[0] = kCondensadoLiga;
  for (const RawLine& line : layout.lines) {
    std::string& text = lines.at(line.line - 1);
    for (const RawPiece& piece : line.pieces) text += std::string(piece.blanks, ' ') + Valor(piece, row, palavras);
  }
  std::string record;
  for (const std::string& line : lines) record += line + "\r\n";
  return record;
}

void AbreDuplicatas(TF_Nota_Faturada& form) {
  data::Query& duplicatas = form.Q_Impressao_Duplicata;
  duplicatas.Close();
  duplicatas.SQL.Clear();
  duplicatas.SQL.SetText(form.sql_impressao_duplicata);
  duplicatas.SQL.Add("and nf.sequencial_nota_saida in ( SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0) ");
  duplicatas.SQL.Add("order by nf.nota_saida");
  duplicatas.Open();
}

// The screen's statement, or, for dealer load lists whose notes have no receivables, the
// statement of those notes.
void SelecionaDuplicatas(TF_Nota_Faturada& form) {
  AbreDuplicatas(form);
  if (!form.Q_Impressao_Duplicata.IsEmpty()) return;
  // Without a current note on the screen there is no load list to check.
  if (!form.Q_Nota_Fiscal.Active() || form.Q_Nota_Fiscal.IsEmpty()) return;
  data::Query& marchant = form.Q_VerificaMarchant;
  marchant.Close();
  marchant.ParamByName("romaneio").SetValue(form.Q_Nota_Fiscal.FieldByName("SEQUENCIAL_ROMANEIO").Value());
  marchant.Open();
  if (marchant.FieldByName("QUANTIDADE").AsFloat() <= 0) return;
  form.sql_impressao_duplicata = form.Q_DuplicataSemTitulo.SQL.Text();
  AbreDuplicatas(form);
}

// The receivable of a record, to be marked once the records have gone to the port; rows of notes
// without receivables have nothing to mark.
void GuardaDuplicata(const data::DataSet& row, std::vector<Variant>& chaves) {
  const data::Field* chave = row.FindField("sequencial_titulo_receber");
  if (chave != nullptr && !chave->IsNull()) chaves.push_back(chave->Value());
}

void MarcaDuplicataImpressa(const Variant& chave) {
  data::Query atualiza("Data_Base");
  atualiza.SQL.Add("UPDATE korva_fin.titulo_receber SET situacao_duplicata = 'I' ");
  atualiza.SQL.Add(" WHERE sequencial_titulo_receber = :sequencial_titulo_receber AND situacao_duplicata = 'G'");
  atualiza.ParamByName("sequencial_titulo_receber").SetValue(chave);
  atualiza.ExecSQL();
}

}  // namespace

void ImprimeDuplicataArquivo(const RawDuplicataLayout& layout, TF_Nota_Faturada& form) {
  const std::string caminho = std::filesystem::absolute(layout.fileName).string();
  print::WriteRawFile(caminho, "");
  std::string conteudo;
  std::vector<Variant> impressas;
  try {
    if (layout.statement.empty()) {
      SelecionaDuplicatas(form);
    } else {
      form.Q_Impressao_Duplicata.Close();
      form.Q_Impressao_Duplicata.SQL.SetText(layout.statement);
      form.Q_Impressao_Duplicata.Open();
    }
    data::Query& duplicatas = form.Q_Impressao_Duplicata;
    for (duplicatas.First(); !duplicatas.Eof(); duplicatas.Next()) {
      conteudo += Utf8ToCp1252(Registro(layout, duplicatas));
      if (layout.marksPrinted) GuardaDuplicata(duplicatas, impressas);
    }
    conteudo += std::string(kCondensadoDesliga) + "\r\n";
  } catch (...) {
    // The records composed so far stay in the file, as the printer would have had them.
    print::WriteRawFile(caminho, conteudo);
    throw;
  }
  print::WriteRawFile(caminho, conteudo);
  // The receivables are marked only once the port took the records: a missing port device leaves
  // them unprinted, as they are.
  print::SendToPort("PRN", conteudo);
  for (const Variant& chave : impressas) MarcaDuplicataImpressa(chave);
}

}  // namespace korva::layouts
